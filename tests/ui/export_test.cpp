// "Bilder --> Zwischenablage": the export picture rebuilt from the parts the user sees (the
// plot and strip pictures the areas keep, and each visible control over them), and the two
// outcomes at the clipboard.
#include "tests/test_pictures.h"
#include "tests/ui/started_form.h"
#include "ui/panel.h"
#include "ui/plot_area.h"
#include "ui/strip_area.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {
constexpr QRect PlotRows(0, 0, 1000, 400);
constexpr QRect StripRows(0, 420, 1000, 86);
constexpr QRect WhiteRowRanges[] = {{0, 400, 1000, 20}, {0, 506, 1000, 14}};

// Each visible control in `controls` rendered over `painter` at its place in `area`, without
// a background of its own, so that what lies beneath shows through its rounded corners.
void DrawVisible(QPainter& painter, QPoint areaTopLeft, const QWidget* area,
                 std::initializer_list<QWidget*> controls) {
    for (QWidget* w : controls)
        if (w->isVisible())
            w->render(&painter, areaTopLeft + w->pos() - area->pos(), QRegion(), QWidget::DrawChildren);
}

// What the export must hold, built without the panels: the plot picture with the summary box
// and the visible readouts over it; below, the black strip panel (its light left edge in
// column 0) under the painted columns, with the button or the progress bar over them.
QImage Expected(TForm1& form) {
    QImage picture(1000, 520, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setClipRect(PlotRows);
    p.drawImage(PlotRows.topLeft(), form.PaintBox1->picture());
    DrawVisible(p, PlotRows.topLeft(), form.PaintBox1, {form.Panel4, form.Edit5, form.Edit6});
    p.setClipRect(StripRows);
    p.fillRect(StripRows, Qt::black);
    p.fillRect(StripRows.x(), StripRows.y(), 1, StripRows.height(), Qt::white);
    p.drawImage(StripRows.topLeft(), form.PaintBox2->picture());
    DrawVisible(p, StripRows.topLeft(), form.PaintBox2, {form.Button1, form.ProgressBar1});
    return picture;
}

bool AllWhite(const QImage& picture, QRect rows) {
    for (int y = rows.top(); y <= rows.bottom(); ++y)
        for (int x = rows.left(); x <= rows.right(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}
} // namespace

TEST(ExportPicture, PlotAndStripAsShownOnWhite) {
    const struct {
        const char* why;
        void (*scene)(TForm1&);
        bool readouts; // Edit5 and Edit6 over the plot
        bool button1;  // "Spektrum berechnen" over the strip
    } scenes[] = {
        {"start-up: the summary box and the empty readouts over the curve", [](TForm1&) {}, true, false},
        {"pointer off the panels: the hidden readouts are not in the picture",
         [](TForm1& f) {
             MoveMouse(&f, {1100, 900});
         },
         false, false},
        {"pointer over the plot: the angle and intensity readouts are in the picture",
         [](TForm1& f) {
             MoveMouse(f.Image1, {618, 189});
         },
         true, false},
        {"white light after a scroll action: the offer over the cleared strip",
         [](TForm1& f) {
             QTest::mouseClick(f.RadioButton2, Qt::LeftButton, {}, QPoint(8, 8));
             QTest::keyClick(f.ScrollBar4, Qt::Key_Right);
         },
         true, true},
    };
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.why);
        auto form = StartedForm();
        s.scene(*form);
        ASSERT_EQ(form->Edit5->isVisible(), s.readouts);
        ASSERT_EQ(form->Edit6->isVisible(), s.readouts);
        ASSERT_EQ(form->Button1->isVisible(), s.button1);

        const QImage exported = form->exportPicture();
        ASSERT_EQ(exported.size(), QSize(1000, 520));
        for (const QRect& rows : WhiteRowRanges)
            EXPECT_TRUE(AllWhite(exported, rows)) << "rows " << rows.top() << "-" << rows.bottom();
        const QImage expected = Expected(*form);
        EXPECT_EQ(PixelDifferences(exported.copy(PlotRows), expected.copy(PlotRows)), "") << "plot rows";
        EXPECT_EQ(PixelDifferences(exported.copy(StripRows), expected.copy(StripRows)), "") << "strip rows";
    }
}

TEST(ClipboardExport, TheClipboardHoldsThePicture) {
    auto form = StartedForm();
    QStringList messages;
    form->ShowMessage = [&](const QString& text) { messages << text; };
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("vorher"));

    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty());
    const QMimeData* content = clipboard->mimeData();
    ASSERT_TRUE(content && content->hasImage());
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), Expected(*form));
}

TEST(ClipboardExport, AClipboardThatRefusesThePictureIsReported) {
    auto form = StartedForm();
    QStringList messages;
    form->ShowMessage = [&](const QString& text) { messages << text; };
    form->SetClipboardImage = [](const QImage&) {}; // the picture never arrives
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("unverändert"));
    const QImage plot = form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32);
    const QImage strip = form->PaintBox2->picture();

    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("Das Bild konnte nicht in die Zwischenablage kopiert werden.")});
    EXPECT_EQ(clipboard->text(), QStringLiteral("unverändert"));
    EXPECT_EQ(form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32), plot);
    EXPECT_EQ(form->PaintBox2->picture(), strip);
    EXPECT_FALSE(form->Panel6->isVisible());
    EXPECT_FALSE(form->Button1->isVisible());
}

// The info page hides the panels under it, so that a reader finds no control there; the export
// grabs the hidden panels and must give the very pixels it gives with the page closed.
TEST(ExportPicture, TheSameWithTheInfoPageOpen) {
    const struct {
        const char* why;
        void (*scene)(TForm1&);
    } scenes[] = {
        {"start-up", [](TForm1&) {}},
        {"readouts shown over the plot",
         [](TForm1& f) {
             MoveMouse(f.Image1, {618, 189});
         }},
        {"white light: the offer over the cleared strip",
         [](TForm1& f) {
             QTest::mouseClick(f.RadioButton2, Qt::LeftButton, {}, QPoint(8, 8));
             QTest::keyClick(f.ScrollBar4, Qt::Key_Right);
         }},
        {"a lamp's strip",
         [](TForm1& f) { QTest::mouseClick(f.RadioButton8, Qt::LeftButton, {}, QPoint(8, 8)); }},
    };
    for (const auto& s : scenes) {
        SCOPED_TRACE(s.why);
        auto form = StartedForm();
        s.scene(*form);
        const QImage closed = form->exportPicture();
        form->Button4->click(); // by keyboard: the pointer stays where the scene left it
        ASSERT_TRUE(form->Panel6->isVisible());
        ASSERT_FALSE(form->Panel1->isVisible());
        ASSERT_FALSE(form->Panel2->isVisible());
        const QImage open = form->exportPicture();
        EXPECT_EQ(PixelDifferences(open, closed), "");
        EXPECT_EQ(open, closed);
    }
}
