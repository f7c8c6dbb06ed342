// The window used by keyboard alone: Tab walks the controls in the window's tab order, and every
// control does with its keys what it does with the mouse; a click on a bar hands it the keys.
// Every key goes to the widget that holds the focus, as a keyboard would send it.
#include "session/readout_text.h"
#include "session/scroll_bar_geometry.h"
#include "tests/ui/started_form.h"
#include "tests/ui/user_input.h"
#include "ui/panel.h"
#include "ui/plot_area.h"
#include "ui/strip_area.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {
QImage Background() {
    return QImage(QStringLiteral(":/background.png")).convertToFormat(QImage::Format_RGB32);
}

std::string FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "<none>";
}

// A key pressed and released where the keyboard sends it: to the control with the focus, or
// to the active window while no control has it (as right after start-up).
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(w, nullptr) << "no active window";
    QTest::keyClick(w, key, modifiers);
}

// Tabs from the current focus until `name` has it; fails if a whole round never reaches it.
void TabTo(const char* name) {
    for (int i = 0; i < 40 && FocusName() != name; ++i)
        Press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), name);
}

// The focus chain as Tab walks it, once round from `first`, as one string for readable failures.
std::string TabRound(QWidget* first, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    first->setFocus(Qt::TabFocusReason);
    std::string visited = FocusName();
    for (int i = 0; i < 40; ++i) {
        Press(Qt::Key_Tab, modifiers);
        if (QApplication::focusWidget() == first)
            break;
        visited += ' ' + FocusName();
    }
    return visited;
}
} // namespace

// In the window's tab order, with the controls hidden at the time left out: "Spektrum
// berechnen" and the info page. Of the eight sources, Tab stops only at the selected one
// (an exclusive group is one stop; the arrow keys move within it). The plot and the strip
// follow the sources; the pointer readouts are stops only while they show a reading.
TEST(Keyboard, TabWalksTheControlsInTheWindowsOrder) {
    auto form = StartedForm();
    MoveMouse(form->Image1, {300, 200}); // both readouts show a reading
    const QStringList mainPage = {"Edit5",      "Edit6",        "Ende",       "ScrollBar1", "ScrollBar2",
                                  "ScrollBar3", "Edit1",        "Edit2",      "Edit3",      "Edit4",
                                  "CheckBox1",  "RadioButton1", "ScrollBar4", "PaintBox1",  "PaintBox2",
                                  "Button3",    "Button4",      "Button2"};
    EXPECT_EQ(TabRound(form->Edit5), mainPage.join(QLatin1Char(' ')).toStdString());
    QStringList backwards = mainPage;
    std::reverse(backwards.begin() + 1, backwards.end());
    EXPECT_EQ(TabRound(form->Edit5, Qt::ShiftModifier), backwards.join(QLatin1Char(' ')).toStdString());

    // With a lamp selected the check box is gone and Tab stops at that lamp, whose place in
    // the order is after the slit-count bar.
    form->RadioButton6->click();
    QStringList lampPage = mainPage;
    lampPage.removeAll("CheckBox1");
    lampPage.removeAll("RadioButton1");
    // The wavelength bar and edit lie under the cover: no stops either.
    lampPage.removeAll("ScrollBar3");
    lampPage.removeAll("Edit3");
    lampPage.insert(lampPage.indexOf("ScrollBar4") + 1, "RadioButton6");
    EXPECT_EQ(TabRound(form->Edit5), lampPage.join(QLatin1Char(' ')).toStdString());

    // Before any reading the two empty readouts are no stops: Tab from the strip wraps to "Ende".
    auto fresh = StartedForm();
    ASSERT_TRUE(fresh->Edit5->text().isEmpty());
    fresh->PaintBox2->setFocus(Qt::TabFocusReason);
    for (const char* next : {"Button3", "Button4", "Button2", "Ende"}) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusName(), next);
    }
}

// The plot and the strip read by keyboard: the reading position moves by column (Shift: ten),
// Home and End go to the ends, Page Up and Down to the principal maxima; the readouts show what
// the pointer shows there, and the focused area's name speaks it.
TEST(Keyboard, PlotAndStripAreReadByKeyboard) {
    auto form = StartedForm();
    form->PaintBox1->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Home);
    EXPECT_EQ(form->Edit5->text(), QString::fromStdString(AngleReadoutText(0, ","))) << "the left end";
    Press(Qt::Key_Right, Qt::ShiftModifier);
    const QString tenRight = form->Edit5->text();
    EXPECT_EQ(tenRight, QString::fromStdString(AngleReadoutText(10, ",")));
    // From the left end, Page Down reaches the first principal maximum right of it, which lies on
    // the grating equation sin θ = k·λ/g, and the curve is at its envelope there.
    Press(Qt::Key_PageDown);
    const double degrees = form->Edit5->text().replace(',', '.').toDouble();
    const double order = std::sin(degrees * 3.14159265358979 / 180) * 7.00 / 0.633;
    EXPECT_NEAR(order, std::round(order), 0.02) << "a principal maximum of order " << order;
    EXPECT_GT(form->Edit6->text().replace(',', '.').toDouble(), 0.0);
    EXPECT_EQ(Spoken(form->PaintBox1, QAccessible::Name),
              form->Edit5->text() + " Grad, relative Intensität " + form->Edit6->text());
    // The central maximum is one of them: I₀, the full height.
    for (int i = 0; i < 20 && form->Edit5->text() != "0,00"; ++i)
        Press(Qt::Key_PageDown);
    EXPECT_EQ(form->Edit5->text(), "0,00");
    EXPECT_EQ(form->Edit6->text(), "1,000");

    // The strip: the colour in words; the bright centre fringe of red light is red.
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), "PaintBox2");
    EXPECT_EQ(Spoken(form->PaintBox2, QAccessible::Name), "Schirmbild") << "the name until a key reads";
    Press(Qt::Key_Left);
    Press(Qt::Key_Right);
    EXPECT_EQ(Spoken(form->PaintBox2, QAccessible::Name), "0,00 Grad, rot");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Spoken(form->PaintBox2, QAccessible::Name), "Schirmbild") << "the name again after leaving";
}

// Each row: a key on one focused bar, the position it must reach, and what the readouts and
// the strip show afterwards: the change handler redraws the curve and the readouts, the end
// of the scroll paints the strip again.
TEST(Keyboard, ScrollBarKeysRunTheScrollHandlers) {
    auto form = StartedForm();
    const struct {
        const char* bar;
        Qt::Key key;
        int position;
        QLineEdit* edit;
        const char* editText;
        const char* why;
    } cases[] = {
        {"ScrollBar1", Qt::Key_Right, 701, form->Edit1, "7,01", "one small step of 0.01 µm"},
        {"ScrollBar1", Qt::Key_PageDown, 711, form->Edit1, "7,11", "the large change of g is 0.1 µm"},
        {"ScrollBar1", Qt::Key_Home, 10, form->Edit1, "0,10", "the lower limit"},
        {"ScrollBar2", Qt::Key_End, 200, form->Edit2, "20,0", "the upper limit"},
        {"ScrollBar2", Qt::Key_Left, 199, form->Edit2, "19,9", "one step down"},
        {"ScrollBar3", Qt::Key_PageUp, 632, form->Edit3, "632", "the large change of λ is 1 nm"},
        {"ScrollBar3", Qt::Key_Up, 631, form->Edit3, "631", "Up moves down, like Left"},
        {"ScrollBar4", Qt::Key_Down, 3, form->Edit4, "3", "Down moves up, like Right"},
        {"ScrollBar4", Qt::Key_End, 100, form->Edit4, "100", "the largest grating"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TabTo(c.bar);
        auto* bar = form->findChild<QScrollBar*>(QLatin1String(c.bar));
        ASSERT_FALSE(form->PaintBox2->blank()) << "the strip of the last scroll is painted";
        // Connected after the window's own handler: what the change left, before the scroll ended.
        std::vector<bool> blankAfterChange;
        const auto watch = QObject::connect(bar, &QScrollBar::valueChanged,
                                            [&] { blankAfterChange.push_back(form->PaintBox2->blank()); });
        Press(c.key);
        QObject::disconnect(watch);
        EXPECT_EQ(bar->value(), c.position);
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.editText));
        EXPECT_EQ(blankAfterChange, std::vector<bool>{true}) << "the change clears the strip";
        EXPECT_FALSE(form->PaintBox2->blank()) << "the end of the scroll paints it again";
    }
}

// A click on a bar's thumb, arrow or track gives it the focus, so that the keys step on from
// there: each bar from its minimum with the focus nowhere, a press and release on the part (the
// arrow and the track step the bar as well), then End and Left give the maximum less one step.
// The parts lie where the page draws them too (session/scroll_bar_geometry.*); the page has the
// same table (tests/web/page_test.mjs).
TEST(Keyboard, AClickOnABarsThumbArrowOrTrackGivesItTheFocus) {
    auto form = StartedForm();
    const auto centre = [](const LayoutRect& r) { return QPoint(r.x + r.width / 2, r.y + r.height / 2); };
    std::map<std::string, int> seen, expected;
    for (Parameter p : AllParameters) {
        ScrollBar* bar = form->bar(p);
        const ScrollBarGeometry geometry = WindowBarGeometry(p);
        const std::pair<const char*, std::function<QPoint()>> parts[] = {
            {"thumb", [&] { return centre(geometry.thumb(bar->value())); }},
            {"arrow", [&] { return centre(geometry.moreArrow()); }},
            // Into the track between the thumb and the end it pages to.
            {"track",
             [&] {
                 const LayoutRect thumb = geometry.thumb(bar->value()), track = geometry.groove();
                 return QPoint((thumb.x + thumb.width + track.x + track.width) / 2,
                               track.y + track.height / 2);
             }},
        };
        for (const auto& [part, at] : parts) {
            bar->setFocus(Qt::TabFocusReason);
            Press(Qt::Key_Home);
            QApplication::focusWidget()->clearFocus();
            ASSERT_EQ(QApplication::focusWidget(), nullptr);
            const QPoint point = at();
            PressLeft(bar, point);
            ReleaseLeft(bar, point);
            Press(Qt::Key_End);
            Press(Qt::Key_Left);
            const std::string name = std::string(RoleOf(p).bar) + " " + part;
            seen[name] = bar->value();
            expected[name] = bar->maximum() - 1;
        }
    }
    EXPECT_EQ(seen, expected);
}

// The arrow keys move the selection through the sources by their place on the panel, as a
// click would; Space selects the focused source.
TEST(Keyboard, ArrowsAndSpaceChooseTheLightSource) {
    auto form = StartedForm();
    TabTo("RadioButton1");
    const struct {
        Qt::Key key;
        QRadioButton* selected;
        const char* label21;
    } steps[] = {
        {Qt::Key_Right, form->RadioButton2, "390nm - 740nm"},
        {Qt::Key_Down, form->RadioButton4, "Helium"},
        {Qt::Key_Left, form->RadioButton5, "Wasserstoff"},
        {Qt::Key_Down, form->RadioButton3, "Quecksilber"},
        {Qt::Key_Up, form->RadioButton5, "Wasserstoff"},
        {Qt::Key_Up, form->RadioButton1, "monochrom."},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.label21);
        Press(s.key);
        EXPECT_TRUE(s.selected->isChecked());
        EXPECT_TRUE(s.selected->hasFocus());
        EXPECT_EQ(form->Label21->text(), QString::fromUtf8(s.label21));
        EXPECT_FALSE(form->PaintBox2->blank()) << "the source's strip is painted";
    }
    // Space on a focused source that is not selected selects it.
    form->RadioButton7->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    EXPECT_TRUE(form->RadioButton7->isChecked());
    EXPECT_EQ(form->Label21->text(), "Lithium");
}

TEST(Keyboard, SpaceTicksTheCheckBoxAndRedrawsTheCurve) {
    auto form = StartedForm();
    TabTo("CheckBox1");
    const QImage plain = form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32);
    Press(Qt::Key_Space);
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_NE(form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32), plain)
        << "the single-slit curve is drawn";
    Press(Qt::Key_Space);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32), plain);
}

// Space and Enter (Return and the keypad's Enter) press a focused button.
TEST(Keyboard, SpaceAndEnterPressTheButtons) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // QTest::toString hands over a copy made with new[]; the caller frees it.
        const std::unique_ptr<char[]> keyName(QTest::toString(key));
        SCOPED_TRACE(keyName.get());
        auto form = StartedForm();
        int copies = 0;
        form->SetClipboardImage = [&](const QImage&) { ++copies; };
        form->ShowMessage = [](const QString&) {};

        TabTo("Button3");
        Press(key);
        EXPECT_EQ(copies, 1) << "Bilder --> Zwischenablage";

        form->PaintBox1->present(Background()); // as if the curves had been lost
        TabTo("Button2");
        Press(key);
        EXPECT_NE(form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32), Background())
            << "neu zeichnen";

        TabTo("Button4");
        Press(key);
        ASSERT_TRUE(form->Panel6->isVisible()) << "Info";
        TabTo("Button5");
        Press(key);
        EXPECT_FALSE(form->Panel6->isVisible()) << "Zurück";

        // White light, N one up: the strip waits for "Spektrum berechnen".
        form->RadioButton2->click();
        TabTo("ScrollBar4");
        Press(Qt::Key_Right);
        ASSERT_TRUE(form->Button1->isVisible());
        TabTo("Button1");
        Press(key);
        EXPECT_FALSE(form->Button1->isVisible());
        EXPECT_FALSE(form->PaintBox2->blank()) << "Spektrum berechnen";

        TabTo("Ende");
        Press(key);
        EXPECT_FALSE(form->isVisible()) << "Ende";
    }
}

// The info page opened from the keyboard takes the focus into the page: the arrows scroll it
// at once, "Zurück" is one Tab away, and Tab does not leave the page.
TEST(Keyboard, InfoPageScrollsWithTheKeys) {
    auto form = StartedForm();
    TabTo("Button4");
    Press(Qt::Key_Space);
    ASSERT_TRUE(form->Panel6->isVisible());
    EXPECT_EQ(FocusName(), "ScrollBox1");
    QScrollBar* bar = form->ScrollBox1->verticalScrollBar();
    const int line = bar->singleStep();
    ASSERT_GT(bar->maximum(), 2 * line) << "the picture is taller than the box";
    const struct {
        Qt::Key key;
        int position;
        const char* why;
    } steps[] = {
        {Qt::Key_Down, line, "a line down"},
        {Qt::Key_Down, 2 * line, "another line down"},
        {Qt::Key_Up, line, "a line up"},
        {Qt::Key_PageDown, std::min(line + bar->pageStep(), bar->maximum()), "a page down"},
        {Qt::Key_PageUp, 0, "a page up"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.why);
        Press(s.key);
        EXPECT_EQ(bar->value(), s.position);
        EXPECT_EQ(form->Image2->y(), -bar->value()) << "the picture moves with the bar";
    }
    // Home and End scroll to the page's ends.
    Press(Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    Press(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    // Tab and Shift+Tab stay on the page: the controls under it are out of reach, and hidden.
    EXPECT_FALSE(form->Ende->isVisible());
    EXPECT_FALSE(form->ScrollBar1->isVisible());
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char* focus;
    } tabs[] = {
        {Qt::NoModifier, "InfoText"},   {Qt::NoModifier, "Button5"},     {Qt::NoModifier, "ScrollBox1"},
        {Qt::ShiftModifier, "Button5"}, {Qt::ShiftModifier, "InfoText"}, {Qt::ShiftModifier, "ScrollBox1"},
        {Qt::ShiftModifier, "Button5"},
    };
    for (const auto& t : tabs) {
        Press(Qt::Key_Tab, t.modifiers);
        EXPECT_EQ(FocusName(), t.focus);
    }
    Press(Qt::Key_Space);
    EXPECT_FALSE(form->Panel6->isVisible());
    EXPECT_EQ(FocusName(), "Button4") << "back on Info, which opened the page";
    EXPECT_TRUE(form->Ende->isVisible());
    // Escape leaves the page as "Zurück" does.
    Press(Qt::Key_Space);
    ASSERT_TRUE(form->Panel6->isVisible());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(form->Panel6->isVisible());
    EXPECT_EQ(FocusName(), "Button4");
    TabTo("Ende"); // back on the main page Tab walks the whole window again
}
