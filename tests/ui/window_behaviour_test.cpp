// The window's handlers, checked by what the user sees: which controls are visible, and what
// the plot area and the strip show (grabbed from the widgets), compared with the core run on
// its own state for the same scroll bar positions.
#include "model/wavelength_color.h"
#include "session/parameters.h"
#include "session/session_internals.h"
#include "tests/test_pictures.h"
#include "tests/ui/started_form.h"
#include "ui/panel.h"
#include "ui/plot_area.h"
#include "ui/shape.h"
#include "ui/strip_area.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
const QLocale English(QLocale::English, QLocale::UnitedStates);

QImage Background() {
    return ScreenImage(BackgroundPlotPicture());
}

// A session of its own (tests/test_pictures.h), fed with the window's current scroll bar
// positions, running the renderers and strip routines the window's handlers run.
struct Reference {
    std::unique_ptr<Session> session;
    const ScreenColors& colors;

    explicit Reference(const TForm1& form)
        : session(SceneSession({form.ScrollBar1->value(), form.ScrollBar2->value(), form.ScrollBar3->value(),
                                form.ScrollBar4->value()},
                               LightSource::Monochromatic)),
          colors(SessionInternals{*session}.Colors()) {}
    QImage plotImage() const { return ScreenImage(session->picture()); }
    Reference& monochromatic(bool singleSlit, CurveVariant variant = CurveVariant::Full) {
        session->setControls(session->controls().positions, LightSource::Monochromatic, singleSlit);
        SessionInternals{*session}.DrawMonochromaticCurve(variant);
        return *this;
    }
    Reference& whiteCurves(bool singleSlit) {
        session->setControls(session->controls().positions, LightSource::White, singleSlit);
        SessionInternals{*session}.DrawWhiteCurves();
        return *this;
    }
    Reference& whitePattern() {
        session->setControls(session->controls().positions, LightSource::White,
                             session->controls().singleSlit);
        SessionInternals{*session}.ComputeWhitePattern();
        return *this;
    }
    Reference& lamp(int k) {
        session->setControls(session->controls().positions, LampSource(k), false);
        SessionInternals{*session}.DrawLampCurves(k);
        SessionInternals{*session}.ComputeLampPattern(k);
        return *this;
    }
};

QImage PlotOnScreen(TForm1& form) {
    return form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The strip as shown: the black panel, the strip area and whatever lies over it.
QImage StripOnScreen(TForm1& form) {
    return form.Panel2->grab(form.PaintBox2->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb Packed(const TScreenColor& c) {
    return qRgb(c.R & 0xFF, c.G & 0xFF, c.B & 0xFF);
}

// Number of strip pixels (columns 1…999, rows 1…85) that differ from the colours.
int StripMismatches(TForm1& form, const ScreenColors& colors) {
    const QImage strip = StripOnScreen(form);
    int wrong = 0;
    for (int x = 1; x < 1000; ++x)
        for (int y = 1; y <= 85; ++y)
            wrong += strip.pixel(x, y) != Packed(colors[x]);
    return wrong;
}

bool StripIsBlack(TForm1& form) {
    const QImage strip = StripOnScreen(form);
    const QRect button = form.Button1->isVisible() ? form.Button1->geometry().translated(0, -9) : QRect();
    for (int x = 1; x < 1000; ++x)
        for (int y = 0; y < 86; ++y)
            if (!button.contains(x, y) && strip.pixel(x, y) != qRgb(0, 0, 0))
                return false;
    return true;
}

// Counts the progress bar's paints, and whether it was shown while painting.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

TEST(WindowStartUp, ShowsTheMonochromaticDefaults) {
    auto form = StartedForm();
    EXPECT_EQ(form->Label8->text(), "2 Spalte");
    EXPECT_EQ(form->Label9->text(), "g = 7,0");
    EXPECT_EQ(form->Label10->text(), "b = 1,0");
    EXPECT_EQ(form->Label11->text(), "= 633  nm");
    EXPECT_EQ(form->Label21->text(), "monochrom.");
    EXPECT_EQ(form->Edit1->text(), "7,00");
    EXPECT_EQ(form->Edit2->text(), "1,0");
    EXPECT_EQ(form->Edit3->text(), "633");
    EXPECT_EQ(form->Edit4->text(), "2");
    for (QWidget* hidden : {static_cast<QWidget*>(form->Button1), static_cast<QWidget*>(form->ProgressBar1),
                            static_cast<QWidget*>(form->Panel5), static_cast<QWidget*>(form->Panel6)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), nullptr) << "the window starts without a focused control";

    Reference ref(*form);
    ref.monochromatic(false);
    EXPECT_EQ(PlotOnScreen(*form), ref.plotImage());
    EXPECT_EQ(StripMismatches(*form, ref.colors), 0);
    const QImage strip = StripOnScreen(*form);
    EXPECT_EQ(strip.pixel(500, 40), qRgb(255, 93, 0)); // the bright centre fringe
    EXPECT_EQ(strip.pixel(400, 40), qRgb(202, 73, 0));
    EXPECT_EQ(strip.pixel(500, 0), qRgb(0, 0, 0)) << "row 0 keeps the black panel";
    EXPECT_EQ(strip.pixel(0, 40), qRgb(255, 255, 255)) << "column 0 keeps the panel's light edge";
    const std::uint32_t swatch = PackedColor(WavelengthToColor(633e-9L, LightSource::Monochromatic));
    EXPECT_EQ(form->Shape1->brushColor(), QColor(swatch & 0xFF, (swatch >> 8) & 0xFF, swatch >> 16));
}

TEST(WindowStartUp, ActivationWorkRunsOnlyOnce) {
    TForm1 unshown([] { return German; });
    EXPECT_EQ(unshown.Label8->text(), "Label8") << "nothing is computed before the first activation";
    EXPECT_EQ(unshown.PaintBox1->picture().convertToFormat(QImage::Format_RGB32), Background());

    auto form = StartedForm();
    // Wipe what the first activation showed; a second run would bring it back.
    form->PaintBox1->present(Background());
    form->PaintBox2->showStrip(StripPicture{}, false);
    for (QEvent::Type t : {QEvent::WindowDeactivate, QEvent::WindowActivate, QEvent::WindowDeactivate,
                           QEvent::WindowActivate}) {
        QEvent e(t);
        QApplication::sendEvent(form.get(), &e);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(PlotOnScreen(*form), Background());
    EXPECT_TRUE(StripIsBlack(*form));
}

TEST(WindowRepaint, PlotAndStripKeepTheirPicture) {
    auto form = StartedForm();
    Reference ref(*form);
    ref.monochromatic(false);
    for (QWidget* w : {form->Panel1, form->Panel2}) {
        w->hide();
        w->show();
    }
    form->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(PlotOnScreen(*form), ref.plotImage());
    EXPECT_EQ(StripMismatches(*form, ref.colors), 0);

    // A parameter change clears the strip, and a repaint must not bring old colours back.
    form->ScrollBar4->setValue(3);
    form->repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(StripIsBlack(*form));
    Reference three(*form);
    three.monochromatic(false);
    EXPECT_EQ(PlotOnScreen(*form), three.plotImage());
}

TEST(WindowHandlers, EndOfScrollPaintsTheStripEvenWhenNothingMoved) {
    auto form = StartedForm();
    form->ScrollBar4->setValue(1); // a change alone: curve redrawn, strip cleared
    EXPECT_TRUE(StripIsBlack(*form));
    QTest::keyClick(form->ScrollBar4, Qt::Key_Left); // at the minimum: no change, but an end of scroll
    EXPECT_EQ(form->ScrollBar4->value(), 1);
    Reference ref(*form);
    ref.monochromatic(false);
    EXPECT_EQ(StripMismatches(*form, ref.colors), 0);
    EXPECT_EQ(form->Label8->text(), "1 Spalt");
}

TEST(WindowHandlers, WhiteLightStripOnlyOnRequest) {
    auto form = StartedForm();
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_TRUE(form->RadioButton2->isChecked());
    EXPECT_TRUE(form->Panel5->isVisible());
    EXPECT_TRUE(form->CheckBox1->isVisible());
    EXPECT_FALSE(form->Button1->isVisible());
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    EXPECT_EQ(form->Label11->text(), ": weiß");
    EXPECT_EQ(form->Label21->text(), "390nm - 740nm");
    {
        Reference ref(*form);
        ref.whiteCurves(false).whitePattern();
        EXPECT_EQ(PlotOnScreen(*form), ref.plotImage());
        EXPECT_EQ(StripMismatches(*form, ref.colors), 0);
        EXPECT_EQ(StripOnScreen(*form).pixel(500, 40), qRgb(255, 255, 255));
    }

    // Each row is a finished scroll action on one bar, in this order.
    const struct {
        const char* why;
        QScrollBar* bar;
        Qt::Key key;
        bool button1Shown;
    } actions[] = {
        {"N one up: the white strip is offered, not computed", form->ScrollBar4, Qt::Key_Right, true},
        {"the wavelength bar under its cover: strip stays black, no offer", form->ScrollBar3, Qt::Key_Right,
         false},
        {"g at its maximum: nothing moves, the offer still comes", form->ScrollBar1, Qt::Key_End, true},
        {"b one step", form->ScrollBar2, Qt::Key_PageDown, true},
    };
    form->ScrollBar1->setValue(form->ScrollBar1->maximum());
    for (const auto& a : actions) {
        SCOPED_TRACE(a.why);
        form->Button1->hide();
        QTest::keyClick(a.bar, a.key);
        EXPECT_EQ(form->Button1->isVisible(), a.button1Shown);
        EXPECT_TRUE(StripIsBlack(*form));
    }

    PaintCounter counter;
    form->ProgressBar1->installEventFilter(&counter);
    // The bar repaints while the computation blocks the event loop, but only when its drawn
    // width changes: far fewer than the 1000 positions. (Without a limit per screen frame, so
    // that the count does not depend on the speed of the machine.)
    form->setProgressRepaintInterval(0);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QStyleOptionProgressBar option;
    option.initFrom(form->ProgressBar1);
    const QRect bar = form->ProgressBar1->style()->subElementRect(QStyle::SE_ProgressBarContents, &option,
                                                                  form->ProgressBar1);
    ASSERT_GT(bar.width(), 100);
    EXPECT_GT(counter.paints, bar.width() / 2);
    EXPECT_LE(counter.paints, bar.width() + 3);
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    EXPECT_FALSE(form->Button1->isVisible());
    Reference ref(*form);
    ref.whitePattern();
    EXPECT_EQ(StripMismatches(*form, ref.colors), 0);
}

// At one repaint per screen frame at most, the bar is still painted as soon as it is shown,
// however fast the computation, and never more often than its drawn width changes.
TEST(WindowHandlers, ProgressBarIsPaintedAtLeastOnceAtFrameRate) {
    auto form = StartedForm();
    PaintCounter counter;
    form->ProgressBar1->installEventFilter(&counter);
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    EXPECT_GE(counter.paints, 1);
    EXPECT_LE(counter.paints, form->ProgressBar1->width());
    EXPECT_FALSE(form->ProgressBar1->isVisible());
}

TEST(WindowHandlers, LampsHideTheCheckBoxAndComputeTheirStrip) {
    auto form = StartedForm();
    const struct {
        QRadioButton* button;
        int lamp;
        const char* name;
    } lamps[] = {
        {form->RadioButton5, 1, "Wasserstoff"}, {form->RadioButton4, 2, "Helium"},
        {form->RadioButton3, 3, "Quecksilber"}, {form->RadioButton6, 4, "Cadmium"},
        {form->RadioButton7, 5, "Lithium"},     {form->RadioButton8, 6, "Natrium"},
    };
    for (const auto& l : lamps) {
        SCOPED_TRACE(l.name);
        QTest::mouseClick(l.button, Qt::LeftButton, {}, QPoint(8, 8));
        EXPECT_FALSE(form->CheckBox1->isVisible());
        EXPECT_TRUE(form->Panel5->isVisible());
        EXPECT_EQ(form->Label11->text(), ": Linien");
        EXPECT_EQ(form->Label21->text(), QString::fromUtf8(l.name));
        Reference ref(*form);
        ref.lamp(l.lamp);
        EXPECT_EQ(PlotOnScreen(*form), ref.plotImage());
        EXPECT_EQ(StripMismatches(*form, ref.colors), 0);
    }
    QTest::mouseClick(form->RadioButton5, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(StripOnScreen(*form).pixel(500, 40), qRgb(141, 101, 178)); // hydrogen, centre

    // At the end of a scroll a lamp strip is recomputed, also from the covered wavelength bar.
    QTest::keyClick(form->ScrollBar3, Qt::Key_Left);
    Reference ref(*form);
    ref.lamp(1);
    EXPECT_EQ(StripMismatches(*form, ref.colors), 0);
}

TEST(WindowHandlers, CheckBoxRedrawsOnlyTheCurve) {
    auto form = StartedForm();
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_TRUE(form->CheckBox1->isChecked());
    {
        Reference ref(*form);
        ref.monochromatic(true, CurveVariant::CheckBox);
        EXPECT_EQ(PlotOnScreen(*form), ref.plotImage());
        Reference stripRef(*form);
        stripRef.monochromatic(false);
        EXPECT_EQ(StripMismatches(*form, stripRef.colors), 0) << "the strip stays as it was";
    }
    // A lamp hides the box but keeps its tick; back in monochromatic light the overlay returns.
    QTest::mouseClick(form->RadioButton4, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_FALSE(form->CheckBox1->isVisible());
    QTest::mouseClick(form->RadioButton1, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(form->CheckBox1->isVisible());
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_FALSE(form->Panel5->isVisible());
    Reference ref(*form);
    ref.monochromatic(true);
    EXPECT_EQ(PlotOnScreen(*form), ref.plotImage());
    EXPECT_EQ(StripMismatches(*form, ref.colors), 0);
}

TEST(WindowHandlers, InfoPageAndFullRedraw) {
    auto form = StartedForm();
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    EXPECT_TRUE(form->Panel6->isVisible());
    form->ScrollBox1->verticalScrollBar()->setValue(100);
    form->PaintBox1->present(Background()); // as if the curves had been lost
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    EXPECT_FALSE(form->Panel6->isVisible());
    EXPECT_EQ(form->ScrollBox1->verticalScrollBar()->value(), 0);
    Reference ref(*form);
    ref.monochromatic(false);
    EXPECT_EQ(PlotOnScreen(*form), ref.plotImage());

    // "neu zeichnen" in white light recomputes the white strip at once, with the progress bar.
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::keyClick(form->ScrollBar4, Qt::Key_Right);
    ASSERT_TRUE(form->Button1->isVisible());
    PaintCounter counter;
    form->ProgressBar1->installEventFilter(&counter);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_GT(counter.paints, 0);
    EXPECT_FALSE(form->Button1->isVisible());
    Reference white(*form);
    white.whiteCurves(false).whitePattern();
    EXPECT_EQ(PlotOnScreen(*form), white.plotImage());
    EXPECT_EQ(StripMismatches(*form, white.colors), 0);
}

TEST(WindowHandlers, PointerReadouts) {
    auto form = StartedForm();
    MoveMouse(form->Image1, {618, 189});
    EXPECT_TRUE(form->Edit5->isVisible());
    EXPECT_TRUE(form->Edit6->isVisible());
    EXPECT_EQ(form->Edit5->text(), "5,00");
    EXPECT_EQ(form->Edit6->text(), "0,500");
    MoveMouse(form->Panel3, {500, 50}); // a panel takes the move: not the window background
    EXPECT_TRUE(form->Edit5->isVisible());
    MoveMouse(form.get(), {1100, 900}); // the bare window background
    EXPECT_FALSE(form->Edit5->isVisible());
    EXPECT_FALSE(form->Edit6->isVisible());
    MoveMouse(form->PaintBox2, {0, 40});
    EXPECT_TRUE(form->Edit5->isVisible());
    EXPECT_FALSE(form->Edit6->isVisible()) << "the strip has no intensity readout";
    EXPECT_EQ(form->Edit5->text(), "21,20");
    EXPECT_EQ(form->Edit6->text(), "0,500") << "left as it was";
}

TEST(WindowHandlers, LocaleChangeRefreshesTheReadouts) {
    auto current = std::make_shared<QLocale>(German);
    auto form = StartedForm([current] { return *current; });
    // White light with the single-slit curves leaves λ = 390 nm and N = 1 in the working state;
    // the refreshed readouts must still show the scroll bars' values.
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(form->Label9->text(), "g = 7,0");
    *current = English;
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form.get(), &change);
    EXPECT_EQ(form->Label9->text(), "g = 7.0");
    EXPECT_EQ(form->Edit1->text(), "7.00");
    EXPECT_EQ(form->Edit3->text(), "633");
    EXPECT_EQ(form->Label8->text(), "2 Spalte");
    MoveMouse(form->Image1, {0, 399});
    EXPECT_EQ(form->Edit5->text(), "21.20");
    EXPECT_EQ(form->Edit6->text(), "0.083");
}

TEST(WindowHandlers, EndeClosesTheWindow) {
    auto form = StartedForm();
    QTest::mouseClick(form->Ende, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

// Hiding the focused "Spektrum berechnen" or leaving the info page must not hand the focus on
// along the tab order to "Ende", where the next Space would close the program.
TEST(WindowHandlers, HiddenButtonsTakeTheFocusWithThem) {
    auto form = StartedForm();
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::keyClick(form->ScrollBar4, Qt::Key_Right);
    const struct {
        const char* why;
        QPushButton* button;
        std::function<void()> before;
    } cases[] = {
        {"Spektrum berechnen", form->Button1, [] {}},
        {"Zurück from the info page", form->Button5, [&] { form->Button4->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.before();
        ASSERT_TRUE(c.button->isVisible());
        c.button->setFocus();
        ASSERT_TRUE(c.button->hasFocus());
        QTest::keyClick(c.button, Qt::Key_Space);
        EXPECT_FALSE(c.button->isVisible());
        EXPECT_FALSE(form->Ende->hasFocus());
        if (QWidget* focused = QApplication::focusWidget())
            QTest::keyClick(focused, Qt::Key_Space);
        EXPECT_TRUE(form->isVisible());
    }
}

// The captions are white on the dark panel; the selected source's dot must still show.
TEST(WindowLook, SelectedSourceAndTickAreVisible) {
    auto form = StartedForm();
    form->CheckBox1->setChecked(true);
    const auto darkPixels = [](QWidget* w) {
        const QImage picture = w->grab(QRect(0, 0, w->height(), w->height())).toImage();
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 90;
        return dark;
    };
    EXPECT_GT(darkPixels(form->RadioButton1), darkPixels(form->RadioButton2) + 4);
    const int ticked = darkPixels(form->CheckBox1);
    form->CheckBox1->setChecked(false);
    EXPECT_GT(ticked, darkPixels(form->CheckBox1) + 4);
}
