#include "ui/progress_bar.h"

#include <QDateTime>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {}

void ProgressBar::setShownValue(int position) {
    shown_ = position;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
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
