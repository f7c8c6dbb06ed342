/*
 * Asks the style where a scroll bar's parts lie, and sends mouse events straight to widgets. The
 * geometry functions build a style option from the bar's present state, so a result holds only
 * until the bar changes. A drag is a press, moves and a release on one widget; the caller keeps
 * that order, as nothing is remembered between calls.
 */
#include "tests/ui/user_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtTest/qtestspontaneevent.h>
#include <limits>

namespace {
// Sent the way the window system's events arrive (spontaneous: a press gives the focus).
// QTest's own mouse functions would take the point (0, 0) for "the middle of the widget".
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Calls notify() directly because sendEvent() would clear the spontaneous flag just set.
    QApplication::instance()->notify(w, &event);
}

QStyleOptionSlider BarOption(const QScrollBar& bar) {
    QStyleOptionSlider opt;
    opt.initFrom(&bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    opt.minimum = bar.minimum();
    opt.maximum = bar.maximum();
    // The thumb is drawn at the slider position, which differs from the value while a bar without
    // tracking is dragged.
    opt.sliderPosition = bar.sliderPosition();
    opt.sliderValue = bar.value();
    opt.singleStep = bar.singleStep();
    opt.pageStep = bar.pageStep();
    opt.upsideDown = bar.invertedAppearance();
    return opt;
}
} // namespace

QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part) {
    const QStyleOptionSlider opt = BarOption(bar);
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar);
}

int DraggedThumbPosition(const QScrollBar& bar, int x, int grabOffset) {
    const QRect groove = ScrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const QRect thumb = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    // QRect::right() is x + width - 1, hence the + 1: a groove at 17, 100 wide, with a thumb of 20
    // leaves 80 pixels of travel. Pointer 67 with grab offset 10 then gives 40, half way.
    const int travel = groove.right() - thumb.width() + 1 - groove.x();
    return QStyle::sliderValueFromPosition(bar.minimum(), bar.maximum(), x - grabOffset - groove.x(), travel,
                                           bar.invertedAppearance());
}

int DragReach(const QScrollBar& bar) {
    const QStyleOptionSlider opt = BarOption(bar);
    const int reach = bar.style()->pixelMetric(QStyle::PM_MaximumDragDistance, &opt, &bar);
    return reach < 0 ? std::numeric_limits<int>::max() : reach;
}

void PressLeft(QWidget* w, QPoint at) {
    SendMouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void DragLeftTo(QWidget* w, QPoint at) {
    SendMouse(w, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void DoubleClickLeft(QWidget* w, QPoint at) {
    SendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
}

void ReleaseLeft(QWidget* w, QPoint at) {
    // The button being released no longer counts as held.
    SendMouse(w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void MovePointer(QWidget* window, QPoint at) {
    // Null where no child lies under the point; the window then takes the move itself.
    QWidget* under = window->childAt(at);
    QWidget* target = under ? under : window;
    const QPoint local = target->mapFrom(window, at);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}
