#pragma once

#include "plot/plot_picture.h"

#include <QImage>

// The session's pictures as Qt sees them: the same bytes (R, G, B, X a pixel) are
// QImage::Format_RGBX8888, so the window shows them without a copy.

// A QImage over the picture's own memory; valid while the picture lives and keeps its size.
inline QImage WrapPicture(const PlotPicture& picture) {
    return QImage(picture.bits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  QImage::Format_RGBX8888);
}

// A picture with the pixels of any QImage, for the background the window loads from its resources.
inline PlotPicture PictureFromImage(const QImage& image) {
    const QImage rgbx = image.convertToFormat(QImage::Format_RGBX8888);
    PlotPicture picture(rgbx.width(), rgbx.height(), {255, 255, 255});
    for (int y = 0; y < rgbx.height(); ++y)
        std::copy_n(rgbx.constScanLine(y), picture.bytesPerLine(),
                    picture.bits() + y * picture.bytesPerLine());
    return picture;
}
