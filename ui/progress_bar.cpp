#include "ui/progress_bar.h"

#include <QHideEvent>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <chrono>

ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent), clock_([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }) {}

void ProgressBar::setShownValue(int position) {
    shown_ = position;
    const qint64 now = clock_();
    const bool atEnd = position <= minimum() || position >= maximum();
    if (value() == position || (!atEnd && reported_ >= 0 && now - reported_ < ReportInterval))
        return;
    reported_ = now;
    // QProgressBar repaints itself on its own, coarser rule; the window paints the bar.
    setUpdatesEnabled(false);
    setValue(position);
    setUpdatesEnabled(true);
}

// What QProgressBar paints, at the shown position instead of the reported value.
void ProgressBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.progress = shown_;
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

// Hidden after a computation, the bar goes back to its start, as before its first showing: else
// the next strip, begun within the interval, would have its positions held back and its end
// (the value the bar still holds) dropped, and a reader would hear nothing of it. A hidden bar
// sends a reader no value change.
void ProgressBar::hideEvent(QHideEvent* event) {
    QProgressBar::hideEvent(event);
    if (event->spontaneous())
        return;
    shown_ = minimum();
    reported_ = -1;
    setValue(minimum());
}
