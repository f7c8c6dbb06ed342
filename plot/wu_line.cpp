#include "plot/wu_line.h"

#include "model/rounding.h"

#include <cmath>
#include <utility>

namespace {

// fpart is the signed fractional part (negative for negative v), as the curves were always
// drawn: it only matters left of the picture, where writes are dropped.
Extended fpart(Extended v) {
    return v - Truncate(v);
}
Extended rfpart(Extended v) {
    return 1 - fpart(v);
}

int Blend(int background, int line, Extended c) {
    return static_cast<int>(Round((1 - c) * background + c * line)) & 0xFF;
}

// The same blend in double precision, which agrees with the extended one to about 10⁻¹³ on
// these magnitudes (≤ 255): its rounding can only differ at a tie, and ties are common (an end
// pixel's gap of exactly ½ over an odd component), so a blend within a hair of a half is left to
// the extended evaluation. Rounding by adding and removing 1.5·2⁵² is the unit's
// round-half-to-even, without a call.
constexpr double TieMargin = 1e-9;
constexpr double RoundingShift = 0x1.8p52;

[[gnu::always_inline]] inline int FastBlend(int background, int line, double c, double keep,
                                            const Extended& exact) {
    const double v = keep * background + c * line;
    const double nearest = (v + RoundingShift) - RoundingShift;
    if (std::fabs(std::fabs(v - nearest) - 0.5) < TieMargin)
        return Blend(background, line, exact);
    return static_cast<int>(nearest) & 0xFF;
}

// Writes straight into the picture's rows: a curve blends tens of thousands of pixels.
class Canvas {
  public:
    Canvas(PlotBitmap& plot, std::uint32_t colour)
        : rows_(plot.rows()), stride_(plot.stride()), red_(colour & 0xFF), green_(colour >> 8 & 0xFF),
          blue_(colour >> 16 & 0xFF) {}

    [[gnu::always_inline]] void blend(int x, int y, Extended c) const {
        if (x < 0 || y < 0 || x >= PlotWidth || y >= PlotHeight)
            return;
        std::uint8_t* p = rows_ + static_cast<std::ptrdiff_t>(y) * stride_ + x * PlotPicture::BytesPerPixel;
        const auto cd = static_cast<double>(c);
        const double keep = 1 - cd;
        p[0] = static_cast<std::uint8_t>(FastBlend(p[0], red_, cd, keep, c));
        p[1] = static_cast<std::uint8_t>(FastBlend(p[1], green_, cd, keep, c));
        p[2] = static_cast<std::uint8_t>(FastBlend(p[2], blue_, cd, keep, c));
    }

    [[gnu::always_inline]] void blendAlong(bool steep, std::int64_t a, std::int64_t b, Extended c) const {
        if (steep)
            blend(static_cast<int>(b), static_cast<int>(a), c);
        else
            blend(static_cast<int>(a), static_cast<int>(b), c);
    }

  private:
    std::uint8_t* rows_;
    std::ptrdiff_t stride_;
    int red_, green_, blue_;
};

} // namespace

void PlotBlended(PlotBitmap& plot, int x, int y, std::uint32_t colour, Extended c) {
    Canvas(plot, colour).blend(x, y, c);
}

void DrawWuLine(PlotBitmap& plot, std::uint32_t colour, double x0d, double y0d, double x1d, double y1d) {
    const Canvas canvas(plot, colour);
    Extended x0 = x0d, y0 = y0d, x1 = x1d, y1 = y1d;
    Extended dx = x1 - x0, dy = y1 - y0;
    const bool steep = Abs(dy) > Abs(dx);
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
        dx = 1e-5_ext;
    const Extended gradient = dy / dx;

    // Along the major axis a, across it b (both whole numbers); a steep line walks the rows.
    auto point = [&canvas, steep](std::int64_t a, std::int64_t b, Extended c) {
        canvas.blendAlong(steep, a, b, c);
    };

    const std::int64_t xpxl1 = Round(x0);
    Extended yend = y0 + gradient * (static_cast<Extended>(xpxl1) - x0);
    Extended xgap = rfpart(x0 + 0.5_ext);
    auto ypxl = static_cast<std::int64_t>(Floor(yend));
    point(xpxl1, ypxl, rfpart(yend) * xgap);
    point(xpxl1, ypxl + 1, fpart(yend) * xgap);
    Extended intery = yend + gradient;

    const std::int64_t xpxl2 = Round(x1);
    yend = y1 + gradient * (static_cast<Extended>(xpxl2) - x1);
    xgap = fpart(x1 + 0.5_ext);
    ypxl = static_cast<std::int64_t>(Floor(yend));
    point(xpxl2, ypxl, rfpart(yend) * xgap);
    point(xpxl2, ypxl + 1, fpart(yend) * xgap);

    for (auto x = xpxl1 + 1; x <= xpxl2 - 1; ++x) {
        const Extended floor = Floor(intery);
        const Extended fraction = intery >= 0 ? intery - floor : fpart(intery);
        const auto across = static_cast<std::int64_t>(floor);
        point(x, across, 1 - fraction);
        point(x, across + 1, fraction);
        intery += gradient;
    }
}
