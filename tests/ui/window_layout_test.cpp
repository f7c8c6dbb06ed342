// The control tree before the first activation: every control's parent, position, size,
// text, font and initial visibility, and the tab order.
#include "tests/ui/control_layout.h"
#include "tests/ui/started_form.h"
#include "ui/tform1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

TEST(WindowLayout, EveryControlInPlace) {
    TForm1 form([] { return German; });
    ExpectEveryControlAsDesigned(form);
    // The same by hand for a few rows, should the table itself lose them.
    EXPECT_EQ(form.windowTitle(), "Beugung und Interferenz am Gitter");
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(81, 81, 81));
    EXPECT_EQ(form.findChild<QGroupBox*>("GroupBox1")->title(), "Spektralröhren");
    EXPECT_EQ(form.Label7->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(form.Label23->text(), "Lehrprogramm Gitterbeugung");
    // The heading is centred in its grey label by 22 spaces before and 17 after.
    EXPECT_EQ(form.Label7->text(), QString(22, ' ') + "Lichtquelle" + QString(17, ' '));
    EXPECT_EQ(form.Button1->geometry(), QRect(392, 40, 193, 23));
    EXPECT_EQ(form.RadioButton3->text(), "Quecksilber");
    EXPECT_TRUE(form.RadioButton1->isChecked());
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.ProgressBar1->maximum(), 1000);
    EXPECT_EQ(form.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    // The readout labels of the summary box and the swatch are black on white.
    EXPECT_EQ(form.Label8->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST(WindowLayout, ScrollBarScales) {
    TForm1 form([] { return German; });
    const struct {
        QScrollBar* bar;
        int minimum, maximum, position, largeChange;
    } cases[] = {
        {form.ScrollBar1, 10, 2000, 700, 10}, // g in 0.01 µm steps
        {form.ScrollBar2, 2, 200, 10, 1},     // b in 0.1 µm steps
        {form.ScrollBar3, 390, 740, 633, 1},  // λ in nm
        {form.ScrollBar4, 1, 100, 2, 1},      // N
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar->objectName().toStdString());
        EXPECT_EQ(c.bar->minimum(), c.minimum);
        EXPECT_EQ(c.bar->maximum(), c.maximum);
        EXPECT_EQ(c.bar->value(), c.position);
        EXPECT_EQ(c.bar->singleStep(), 1);
        EXPECT_EQ(c.bar->pageStep(), c.largeChange);
    }
}

TEST(WindowLayout, TabOrder) {
    TForm1 form([] { return German; });
    const QStringList expected = {
        "Edit5",        "Edit6",        "Button1",      "Ende",         "ScrollBar1",   "ScrollBar2",
        "ScrollBar3",   "Edit1",        "Edit2",        "Edit3",        "Edit4",        "CheckBox1",
        "RadioButton1", "RadioButton2", "ScrollBar4",   "RadioButton5", "RadioButton3", "RadioButton7",
        "RadioButton4", "RadioButton6", "RadioButton8", "PaintBox1",    "PaintBox2",    "Button3",
        "Button4",      "Button2",      "Button5",      "ScrollBox1",   "InfoText"};
    QStringList chain;
    // The pointer readouts take their place but are stops only while they show a reading.
    form.Edit5->setFocusPolicy(Qt::StrongFocus);
    form.Edit6->setFocusPolicy(Qt::StrongFocus);
    QWidget* w = form.Edit5;
    do {
        // Of the sources only the selected one is a Tab stop; the others keep their place.
        if (w->focusPolicy() != Qt::NoFocus)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != form.Edit5);
    EXPECT_EQ(chain, expected);
}
