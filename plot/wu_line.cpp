#include "wu_line.h"

#include "rounding.h"

#include <cmath>
#include <utility>

namespace {

// ipart is the floor; fpart is the signed fractional part (negative for negative v), as the
// curves were always drawn: it only matters left of the picture, where writes are dropped.
long double ipart(long double v) {
    return std::floor(v);
}
long double fpart(long double v) {
    return v - std::trunc(v);
}
long double rfpart(long double v) {
    return 1 - fpart(v);
}

int Blend(int background, int line, long double c) {
    return static_cast<int>(Round((1 - c) * background + c * line)) & 0xFF;
}

} // namespace

void PlotBlended(PlotBitmap& plot, int x, int y, std::uint32_t colour, long double c) {
    const Rgb8 p = plot.pixel(x, y);
    const int r = colour & 0xFF, g = colour >> 8 & 0xFF, b = colour >> 16 & 0xFF;
    plot.setPixel(x, y, {Blend(p.r, r, c), Blend(p.g, g, c), Blend(p.b, b, c)});
}

void DrawWuLine(PlotBitmap& plot, std::uint32_t colour, double x0d, double y0d, double x1d, double y1d) {
    long double x0 = x0d, y0 = y0d, x1 = x1d, y1 = y1d;
    long double dx = x1 - x0, dy = y1 - y0;
    const bool steep = std::fabs(dy) > std::fabs(dx);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
        std::swap(dx, dy);
    }
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    if (dx == 0)
        dx = 1e-5L;
    const long double gradient = dy / dx;

    // Along the major axis a, across it b; a steep line walks the rows.
    auto point = [&](long double a, long double b, long double c) {
        const int ia = static_cast<int>(Round(a)), ib = static_cast<int>(Round(b));
        if (steep)
            PlotBlended(plot, ib, ia, colour, c);
        else
            PlotBlended(plot, ia, ib, colour, c);
    };

    long double xend = static_cast<long double>(Round(x0));
    long double yend = y0 + gradient * (xend - x0);
    long double xgap = rfpart(x0 + 0.5L);
    const long double xpxl1 = xend;
    long double ypxl = ipart(yend);
    point(xpxl1, ypxl, rfpart(yend) * xgap);
    point(xpxl1, ypxl + 1, fpart(yend) * xgap);
    long double intery = yend + gradient;

    xend = static_cast<long double>(Round(x1));
    yend = y1 + gradient * (xend - x1);
    xgap = fpart(x1 + 0.5L);
    const long double xpxl2 = xend;
    ypxl = ipart(yend);
    point(xpxl2, ypxl, rfpart(yend) * xgap);
    point(xpxl2, ypxl + 1, fpart(yend) * xgap);

    for (auto x = Round(xpxl1) + 1; x <= Round(xpxl2) - 1; ++x) {
        point(static_cast<long double>(x), ipart(intery), rfpart(intery));
        point(static_cast<long double>(x), ipart(intery) + 1, fpart(intery));
        intery += gradient;
    }
}
