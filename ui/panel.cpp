/*
 * Fills a widget with one colour, then draws the chosen border and, while switched on, a highlight
 * strip over its top rows.
 */
#include "ui/panel.h"

#include <QPainter>

namespace {
// The bevel colours of a classic raised panel.
const QColor BevelLight(255, 255, 255);
const QColor BevelShadow(160, 160, 160);
constexpr int FocusFrameRows = 3;
} // namespace

Panel::Panel(QWidget* parent, const char* name, QRect geometry, QColor colour, Border border)
    : QWidget(parent), colour_(colour), border_(border) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
}

void Panel::setFocusFrame(bool shown) {
    if (focusFrame_ == shown)
        return;
    focusFrame_ = shown;
    // Only the strip's rows are invalidated, since nothing below them depends on the flag.
    update(0, 0, width(), FocusFrameRows);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_);
    const int right = width() - 1;
    const int bottom = height() - 1;
    switch (border_) {
    case Border::Raised:
        p.setPen(BevelLight);
        p.drawLine(0, 0, right, 0);
        p.drawLine(0, 0, 0, bottom);
        // Drawn after the light edges, so the top right and bottom left corners end up shaded.
        p.setPen(BevelShadow);
        p.drawLine(right, 0, right, bottom);
        p.drawLine(0, bottom, right, bottom);
        break;
    case Border::Single:
        p.setPen(Qt::black);
        // A 1-pixel outline extends one pixel past the given size, so width() - 1 lands on the
        // last column.
        p.drawRect(0, 0, right, bottom);
        break;
    case Border::None:
        break;
    }
    if (focusFrame_)
        p.fillRect(0, 0, width(), FocusFrameRows, palette().color(QPalette::Highlight));
}
