#pragma once

#include "plot_bitmap.h"

#include <QImage>

// A plot picture over a plain white background: the curve tests look at the curves alone.
inline PlotBitmap WhitePlot() {
    QImage white(PlotWidth, PlotHeight, QImage::Format_RGB32);
    white.fill(Qt::white);
    return PlotBitmap(white);
}

inline bool IsWhite(const Rgb8& p) {
    return p.r == 255 && p.g == 255 && p.b == 255;
}
