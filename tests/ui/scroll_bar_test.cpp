// The parameter scroll bar: each scroll action reports itself first, then the position
// change if there was one, and last the end of scroll, also when nothing moved.
#include "tests/ui/user_input.h"
#include "ui/scroll_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The limits are where the Home and End keys must land, and the large change is the step of a page
// action, from 50 to 60 or 40.
constexpr int Minimum = 1, Maximum = 100, LargeChange = 10;

// A bar on screen whose notifications are written into a log, e.g. "LineDown 51 End".
struct LoggedBar {
    ScrollBar bar{nullptr, "ScrollBarTest", {20, 20, 241, 12}, Minimum, Maximum, 50, LargeChange};
    QStringList log;

    // The signals are connected once the bar already stands at 50, so the log starts without an
    // entry for the start position.
    LoggedBar() {
        QObject::connect(&bar, &QScrollBar::valueChanged, [this](int v) { log << QString::number(v); });
        QObject::connect(&bar, &ScrollBar::scroll, [this](ScrollBar::ScrollCode code) {
            // Indexed by the numeric value of the scroll code, so the names must stay in the order
            // of the enumeration.
            static const char* const names[] = {"LineUp", "LineDown", "PageUp", "PageDown",
                                                "Track",  "Top",      "Bottom", "End"};
            log << QString::fromLatin1(names[static_cast<int>(code)]);
        });
        bar.show();
        // The mouse tests need the bar laid out on screen before they ask where its parts are.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
    }
    // Returns what was logged and prepares the next step by moving the bar to startValue.
    QString take(int startValue) {
        const QString text = log.join(QLatin1Char(' '));
        log.clear();
        bar.setValue(startValue);
        // setValue itself reports a changed value; without this second clearing, that number would
        // stand at the head of the next log.
        log.clear();
        return text;
    }
    // The thumb and the track beside it move with the value, so a rectangle holds only for the
    // position at which it was asked for.
    QRect part(QStyle::SubControl sc) { return ScrollBarPart(bar, sc); }
};
} // namespace

TEST(ScrollBar, TakesFocusOnClickAndTab) {
    ScrollBar bar(nullptr, "b", {0, 0, 241, 12}, 1, 100, 2, 1);
    EXPECT_EQ(bar.focusPolicy(), Qt::StrongFocus);
}

TEST(ScrollBar, KeysMoveLikeAClassicBarAndEndTheScroll) {
    const struct {
        int start;
        Qt::Key key;
        const char* log;
    } cases[] = {
        {50, Qt::Key_Right, "LineDown 51 End"}, // not mirrored on a horizontal bar
        {50, Qt::Key_Down, "LineDown 51 End"},
        {50, Qt::Key_Left, "LineUp 49 End"},
        {50, Qt::Key_Up, "LineUp 49 End"},
        {50, Qt::Key_PageDown, "PageDown 60 End"}, // the large change
        {50, Qt::Key_PageUp, "PageUp 40 End"},
        {50, Qt::Key_Home, "Top 1 End"},
        {50, Qt::Key_End, "Bottom 100 End"},
        {100, Qt::Key_Right, "LineDown End"}, // at the limit nothing moves, the end still comes
        {1, Qt::Key_Home, "Top End"},
    };
    LoggedBar b;
    for (const auto& c : cases) {
        // Called only to set the start position; the text it returns is dropped.
        b.take(c.start);
        QTest::keyClick(&b.bar, c.key);
        EXPECT_EQ(b.take(50), QString::fromLatin1(c.log)) << "start " << c.start << " key " << c.key;
    }
    // Not even an "End" may appear, since no scroll action began.
    QTest::keyClick(&b.bar, Qt::Key_A);
    EXPECT_EQ(b.take(50), QString()) << "other keys are not scroll actions";
}

TEST(ScrollBar, MouseActionsEndOnRelease) {
    LoggedBar b;
    const QPoint addLine = b.part(QStyle::SC_ScrollBarAddLine).center();
    const QPoint subLine = b.part(QStyle::SC_ScrollBarSubLine).center();
    const QPoint addPage = b.part(QStyle::SC_ScrollBarAddPage).center();

    QTest::mousePress(&b.bar, Qt::LeftButton, {}, addLine);
    // Reads the log without take, which would empty it and move the bar while the button is still
    // down.
    EXPECT_EQ(b.log.join(' '), "LineDown 51") << "the arrow moves on press";
    QTest::mouseRelease(&b.bar, Qt::LeftButton, {}, addLine);
    // Leaves the bar at its minimum, so that the left arrow in the next step has nowhere to go.
    EXPECT_EQ(b.take(1), "LineDown 51 End");

    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, subLine);
    EXPECT_EQ(b.take(50), "LineUp End") << "an arrow at the limit still ends a scroll";

    // The point was measured with the bar at 50, and the last take put it back there, so it still
    // lies on the track right of the thumb.
    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, addPage);
    EXPECT_EQ(b.take(50), "PageDown 60 End");

    // A fast second click arrives as a double click and counts as a press of its own.
    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, addLine);
    // Sent by hand in place of the second press, followed by a release alone. The log must then
    // hold two complete actions, 50 to 51 and 51 to 52.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, addLine, b.bar.mapToGlobal(addLine), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b.bar, &dbl);
    QTest::mouseRelease(&b.bar, Qt::LeftButton, {}, addLine);
    EXPECT_EQ(b.take(50), "LineDown 51 End LineDown 52 End");

    const QPoint thumb = b.part(QStyle::SC_ScrollBarSlider).center();
    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, thumb);
    EXPECT_EQ(b.take(50), "End") << "the thumb pressed and released in place";

    QTest::mousePress(&b.bar, Qt::LeftButton, {}, thumb);
    const QPoint to = thumb + QPoint(30, 0);
    // A move names no button of its own but lists the left one as held; without that the bar would
    // not take it as a drag.
    QMouseEvent move(QEvent::MouseMove, to, b.bar.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&b.bar, &move);
    QTest::mouseRelease(&b.bar, Qt::LeftButton, {}, thumb + QPoint(30, 0));
    // How far 30 pixels carry the thumb depends on the style's layout, so only the direction is
    // checked, not an exact position.
    ASSERT_GT(b.bar.value(), 50) << b.log.join(' ').toStdString();
    EXPECT_TRUE(b.log.startsWith("Track")) << b.log.join(' ').toStdString();
    EXPECT_EQ(b.log.last(), "End") << "the drag ends on release";
    // Together with the check of the last entry, this shows that the move itself did not end the
    // scroll.
    EXPECT_EQ(b.log.count("End"), 1);
}
