#include "ui/strip_area.h"

#include <QPaintEvent>
#include <QPainter>

StripArea::StripArea(QWidget* parent, const char* name, QRect geometry)
    : QWidget(parent), picture_(geometry.size(), QImage::Format_ARGB32_Premultiplied) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    picture_.fill(Qt::transparent);
}

// Every parameter read clears the strip, several times per curve while a thumb is dragged;
// a strip that is already bare needs no second repaint.
void StripArea::showStrip(const StripPicture& picture, bool painted) {
    if (!painted && blank_)
        return;
    // The picture's alpha is 0 or 255 only, so premultiplying changes no colour.
    const QImage rgba(picture.rgba.data(), StripPicture::Width, StripPicture::Height, StripPicture::Width * 4,
                      QImage::Format_RGBA8888);
    picture_ = rgba.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    blank_ = !painted;
    repaint();
}

void StripArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), picture_, event->rect());
}
