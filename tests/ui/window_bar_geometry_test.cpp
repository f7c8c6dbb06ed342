// The window's four parameter bars against the one description of their geometry that the page
// draws from: every thumb position pixel for pixel, and the position a thumb dragged with the
// mouse takes at every pixel along the bar.
#include "session/scroll_bar_geometry.h"
#include "tests/ui/started_form.h"
#include "tests/ui/user_input.h"

#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <functional>
#include <ostream>

// A failing comparison names the rectangle's place and size.
void PrintTo(const QRect& r, std::ostream* out) {
    *out << r.x() << ", " << r.y() << ", " << r.width() << " × " << r.height();
}

namespace {
QRect Rect(const LayoutRect& r) {
    return {r.x, r.y, r.width, r.height};
}

// How far beyond the bar's ends the drags go: the style lets a drag follow the pointer anywhere.
constexpr int Overshoot = 12;
} // namespace

class WindowBars : public testing::Test {
  protected:
    static void SetUpTestSuite() { form = StartedForm().release(); }
    static void TearDownTestSuite() {
        delete form;
        form = nullptr;
    }
    static ScrollBar* Bar(Parameter p) {
        return form->findChild<ScrollBar*>(QString::fromLatin1(RoleOf(p).bar));
    }
    // Each bar of the window with its description. The bar's own mouse and painting run as on
    // screen; only the window does not hear of the moves, so that thousands of positions need
    // no curve each; the bar is back at its position afterwards.
    static void
    ForEachBar(const std::function<void(Parameter, ScrollBar*, const ScrollBarGeometry&)>& check) {
        for (Parameter p : AllParameters) {
            ScrollBar* bar = Bar(p);
            const QSignalBlocker quiet(bar);
            const int start = bar->value();
            check(p, bar, WindowBarGeometry(p));
            bar->setValue(start);
        }
    }
    static TForm1* form;
};
TForm1* WindowBars::form = nullptr;

TEST_F(WindowBars, StyleMeasuresAreTheDescribedOnes) {
    QStyleOptionSlider opt;
    opt.initFrom(Bar(Parameter::SlitCount));
    const QStyle* style = Bar(Parameter::SlitCount)->style();
    EXPECT_EQ(style->pixelMetric(QStyle::PM_ScrollBarExtent, &opt), WindowScrollBarMetrics.arrowLength);
    EXPECT_EQ(style->pixelMetric(QStyle::PM_ScrollBarSliderMin, &opt),
              WindowScrollBarMetrics.minimumThumbLength);
}

TEST_F(WindowBars, EveryThumbPositionOfEveryBar) {
    ForEachBar([](Parameter p, ScrollBar* bar, const ScrollBarGeometry& geometry) {
        const LayoutRect laidOut = LayoutOf(RoleOf(p).bar).geometry;
        EXPECT_EQ(bar->size(), QSize(laidOut.width, laidOut.height));
        EXPECT_EQ(ScrollBarPart(*bar, QStyle::SC_ScrollBarSubLine), Rect(geometry.lessArrow()))
            << RoleOf(p).bar;
        EXPECT_EQ(ScrollBarPart(*bar, QStyle::SC_ScrollBarAddLine), Rect(geometry.moreArrow()))
            << RoleOf(p).bar;
        EXPECT_EQ(ScrollBarPart(*bar, QStyle::SC_ScrollBarGroove), Rect(geometry.groove())) << RoleOf(p).bar;
        for (int position = bar->minimum(); position <= bar->maximum(); ++position) {
            bar->setValue(position);
            ASSERT_EQ(ScrollBarPart(*bar, QStyle::SC_ScrollBarSlider), Rect(geometry.thumb(position)))
                << RoleOf(p).bar << " at " << position;
        }
    });
}

// Dragged with the mouse from the ends, the second position (N = 2 on the slit bar), the start
// position and the middle, taken at its left edge, its middle and its right edge, and moved
// pixel by pixel from beyond one end of the bar to beyond the other.
TEST_F(WindowBars, DraggedThumbAtEveryPixel) {
    ForEachBar([](Parameter p, ScrollBar* bar, const ScrollBarGeometry& geometry) {
        const int middle = (bar->minimum() + bar->maximum()) / 2;
        for (int from : {bar->minimum(), bar->minimum() + 1, ScaleOf(p).initial, middle, bar->maximum()}) {
            for (int grabOffset : {0, geometry.thumbLength() / 2, geometry.thumbLength() - 1}) {
                bar->setValue(from);
                const QRect thumb = ScrollBarPart(*bar, QStyle::SC_ScrollBarSlider);
                const int y = bar->height() / 2;
                PressLeft(bar, {thumb.x() + grabOffset, y});
                ASSERT_TRUE(bar->isSliderDown()) << RoleOf(p).bar << " from " << from;
                for (int x = -Overshoot; x < bar->width() + Overshoot; ++x) {
                    DragLeftTo(bar, {x, y});
                    ASSERT_EQ(bar->value(), geometry.draggedPosition(x, grabOffset))
                        << RoleOf(p).bar << " from " << from << " taken at " << grabOffset << ", pointer at "
                        << x;
                }
                ReleaseLeft(bar, {bar->width() + Overshoot, y});
            }
        }
    });
}
