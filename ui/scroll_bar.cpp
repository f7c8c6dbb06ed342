#include "ui/scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

ScrollBar::ScrollBar(QWidget* parent, const char* name, QRect geometry, int minimum, int maximum,
                     int position, int largeChange)
    : QScrollBar(Qt::Horizontal, parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(largeChange);
    setValue(position);
    setFocusPolicy(Qt::StrongFocus);
    // QScrollBar's own "scroll here" menu would move the bar without an end of scroll.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::reportAction);
}

void ScrollBar::reportAction(int action) {
    switch (static_cast<SliderAction>(action)) {
    case SliderSingleStepAdd:
        emit scroll(ScrollCode::LineDown);
        break;
    case SliderSingleStepSub:
        emit scroll(ScrollCode::LineUp);
        break;
    case SliderPageStepAdd:
        emit scroll(ScrollCode::PageDown);
        break;
    case SliderPageStepSub:
        emit scroll(ScrollCode::PageUp);
        break;
    case SliderToMinimum:
        emit scroll(ScrollCode::Top);
        break;
    case SliderToMaximum:
        emit scroll(ScrollCode::Bottom);
        break;
    case SliderMove:
        emit scroll(ScrollCode::Track);
        break;
    case SliderNoAction:
        break;
    }
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        event->ignore();
        return;
    }
    // triggerAction reports the action (scroll), then moves the position (valueChanged only
    // if it changed); the key press is a finished scroll action of its own.
    triggerAction(action);
    emit scroll(ScrollCode::EndScroll);
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)
        mouseAction_ = true;
    QScrollBar::mousePressEvent(event);
}

// A fast second click arrives as a double click; on a scroll bar it is just another press.
void ScrollBar::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    if (mouseAction_ && event->buttons() == Qt::NoButton) {
        mouseAction_ = false;
        emit scroll(ScrollCode::EndScroll);
    }
}

// A wheel notch is a complete scroll action, like a key press.
void ScrollBar::wheelEvent(QWheelEvent* event) {
    QScrollBar::wheelEvent(event);
    if (event->isAccepted())
        emit scroll(ScrollCode::EndScroll);
}
