#include "plot_bitmap.h"

#include <QPainter>

PlotBitmap::PlotBitmap(QImage background)
    : background_(std::move(background)), image_(PlotWidth, PlotHeight, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    DrawBackground();
}

void PlotBitmap::DrawBackground() {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, background_);
}

Rgb8 PlotBitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return {255, 255, 255};
    const QRgb p = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
    return {qRed(p), qGreen(p), qBlue(p)};
}

void PlotBitmap::setPixel(int x, int y, Rgb8 c) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height())
        return;
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = qRgb(c.r, c.g, c.b);
}
