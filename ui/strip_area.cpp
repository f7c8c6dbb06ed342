#include "ui/strip_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {
// The painted columns and the rows each vertical line covers (the end row excluded).
constexpr int FirstColumn = 1;
constexpr int LastColumn = 1000;
constexpr int FirstRow = 1;
constexpr int EndRow = 87;
} // namespace

StripArea::StripArea(QWidget* parent, const char* name, QRect geometry)
    : QWidget(parent), picture_(geometry.size(), QImage::Format_ARGB32_Premultiplied) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    picture_.fill(Qt::transparent);
}

// Every parameter read clears the strip, several times per curve while a thumb is dragged;
// a strip that is already bare needs no second repaint.
void StripArea::clear() {
    if (blank_)
        return;
    picture_.fill(Qt::transparent);
    blank_ = true;
    repaint();
}

void StripArea::paintColumns(const ScreenColors& colors) {
    const int rowEnd = std::min(EndRow, picture_.height());
    const int columnEnd = std::min(LastColumn, picture_.width() - 1);
    for (int x = FirstColumn; x <= columnEnd; ++x) {
        const TScreenColor& c = colors[x];
        const QRgb rgb = qRgb(c.R & 0xFF, c.G & 0xFF, c.B & 0xFF);
        for (int y = FirstRow; y < rowEnd; ++y)
            reinterpret_cast<QRgb*>(picture_.scanLine(y))[x] = rgb;
    }
    blank_ = false;
    repaint();
}

void StripArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), picture_, event->rect());
}
