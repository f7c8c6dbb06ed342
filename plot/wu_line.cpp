#include "plot/wu_line.h"

#include "model/rounding.h"
#include "plot/tracked_double.h"

#include <cmath>
#include <utility>

namespace {

// The line is defined in extended precision: the gradient, the ends, the intercept walked
// along the major axis and every coverage are rounded to 64 bits as they always were. Only
// two kinds of result reach the picture: the pixel each value falls in (a floor) and each
// blended component (a rounding to an integer). So the segment is run in double precision
// with a bound on its distance from the extended values (TrackedDouble), and a result is taken
// from the double values wherever the bound settles it; elsewhere the extended value is
// computed after all, the segment's set-up once and its intercept by replaying the extended
// walk up to the step in question, never twice.
//
// The bounds need magnitudes far from underflow and from the whole-number limits; the
// picture's coordinates lie far inside. Other segments run in extended precision throughout.
constexpr double SmallestCoordinate = 0x1p-400;
constexpr double LargestCoordinate = 0x1p30;

// The double gradient dy/dx and the extended one each carry three roundings (two differences
// and the quotient): 3 · (2⁻⁵³ + 2⁻⁶⁴) and second-order terms, well under 2⁻⁵⁰ relative.
constexpr double GradientRounding = 0x1p-50;
// Steepness compares |dy| with |dx|. Rounded in either precision, the differences keep their
// order when they differ by more than their roundings.
constexpr double SteepMargin = 1 + 0x1p-50;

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

// The same blend in double precision agrees with the extended one to about 10⁻¹³ on these
// magnitudes (≤ 255, coverages below 4): its rounding can only differ at a tie, and ties are
// common (an end pixel's gap of exactly ½ over an odd component), so a blend within a hair of a
// half is left to the extended evaluation. A coverage known only to within e moves the blend
// by at most e · (background + line) ≤ 510 e, which widens that hair. Rounding by adding and
// removing 1.5·2⁵² is the unit's round-half-to-even, without a call.
constexpr double TieMargin = 1e-9;
constexpr double BlendSlope = 510;
constexpr double RoundingShift = 0x1.8p52;
constexpr int Tie = -1;
constexpr double ConversionRounding = 0x1p-52;

[[gnu::always_inline]] inline int BlendOrTie(int background, int line, double c, double keep, double margin) {
    const double v = keep * background + c * line;
    const double nearest = (v + RoundingShift) - RoundingShift;
    if (std::fabs(std::fabs(v - nearest) - 0.5) < margin)
        return Tie;
    return static_cast<int>(nearest) & 0xFF;
}

// Round-half-to-even of a double below 2⁵¹, as Round of the same value in extended precision.
std::int64_t RoundToWhole(double v) {
    return static_cast<std::int64_t>((v + RoundingShift) - RoundingShift);
}

bool IsPlainCoordinate(double v) {
    const double a = std::fabs(v);
    return v == 0 || (a >= SmallestCoordinate && a <= LargestCoordinate);
}

// Writes straight into the picture's rows: a curve blends tens of thousands of pixels.
class Canvas {
  public:
    Canvas(PlotBitmap& plot, std::uint32_t colour)
        : rows_(plot.rows()), stride_(plot.stride()), red_(colour & 0xFF), green_(colour >> 8 & 0xFF),
          blue_(colour >> 16 & 0xFF) {}

    // Blends with coverage c, known to be within err of the extended coverage that exact()
    // computes; exact() is called only when a component's rounding is not settled by c and the
    // coverage is not exact (err = 0: then c is the extended coverage itself).
    template <class Exact>
    [[gnu::always_inline]] void blend(int x, int y, double c, double err, Exact exact) const {
        if (x < 0 || y < 0 || x >= PlotWidth || y >= PlotHeight)
            return;
        std::uint8_t* p = rows_ + static_cast<std::ptrdiff_t>(y) * stride_ + x * PlotPicture::BytesPerPixel;
        const double keep = 1 - c;
        const double margin = TieMargin + BlendSlope * err;
        int r = BlendOrTie(p[0], red_, c, keep, margin);
        int g = BlendOrTie(p[1], green_, c, keep, margin);
        int b = BlendOrTie(p[2], blue_, c, keep, margin);
        if ((r | g | b) < 0) {
            const Extended e = err == 0 ? Extended(c) : exact();
            if (r == Tie)
                r = Blend(p[0], red_, e);
            if (g == Tie)
                g = Blend(p[1], green_, e);
            if (b == Tie)
                b = Blend(p[2], blue_, e);
        }
        p[0] = static_cast<std::uint8_t>(r);
        p[1] = static_cast<std::uint8_t>(g);
        p[2] = static_cast<std::uint8_t>(b);
    }

    // An extended coverage rounded to double is within 2⁻⁵³ of it, relative.
    [[gnu::always_inline]] void blend(int x, int y, Extended c) const {
        const auto rounded = static_cast<double>(c);
        blend(x, y, rounded, std::fabs(rounded) * ConversionRounding, [c] { return c; });
    }

  private:
    std::uint8_t* rows_;
    std::ptrdiff_t stride_;
    int red_, green_, blue_;
};

// The segment's values in extended precision, each computed the first time it is asked for.
class ExtendedSegment {
  public:
    struct End {
        Extended y;   // where the line crosses the end's column
        Extended gap; // the end's coverage along the major axis
    };

    // The ends after the steep swap and in order along the major axis.
    // Nothing is converted until asked for: most segments never need an extended value.
    ExtendedSegment(double x0, double y0, double x1, double y1) : x0_(x0), y0_(y0), x1_(x1), y1_(y1) {}

    Extended gradient() {
        if (!hasGradient_) {
            Extended dx = Extended(x1_) - Extended(x0_);
            if (dx == 0)
                dx = 1e-5_ext;
            gradient_ = (Extended(y1_) - Extended(y0_)) / dx;
            hasGradient_ = true;
        }
        return gradient_;
    }

    const End& first() {
        if (!hasFirst_) {
            const Extended x = x0_;
            first_ = {Extended(y0_) + gradient() * (static_cast<Extended>(Round(x)) - x),
                      rfpart(x + 0.5_ext)};
            hasFirst_ = true;
        }
        return first_;
    }

    const End& last() {
        if (!hasLast_) {
            const Extended x = x1_;
            last_ = {Extended(y1_) + gradient() * (static_cast<Extended>(Round(x)) - x), fpart(x + 0.5_ext)};
            hasLast_ = true;
        }
        return last_;
    }

    // The intercept after step interior steps, the first interior pixel being step 0; the walk
    // only goes forward, so asking for the steps in order costs one walk in all.
    Extended intercept(std::int64_t step) {
        if (walked_ < 0) {
            intercept_ = first().y + gradient();
            walked_ = 0;
        }
        for (; walked_ < step; ++walked_)
            intercept_ += gradient_;
        return intercept_;
    }

  private:
    double x0_, y0_, x1_, y1_;
    // Left unset until computed (the flags and walked_ say which are): storing extended zeros
    // for every segment is a measurable part of its cost on the x87 unit.
    Extended gradient_;
    End first_, last_;
    Extended intercept_;
    std::int64_t walked_ = -1;
    bool hasGradient_ = false, hasFirst_ = false, hasLast_ = false;
};

// Along the major axis a, across it b (both whole numbers); a steep line walks the rows.
class WuSegment {
  public:
    WuSegment(PlotBitmap& plot, std::uint32_t colour, double x0, double y0, double x1, double y1)
        : canvas_(plot, colour), tracked_(IsPlainCoordinate(x0) && IsPlainCoordinate(y0) &&
                                          IsPlainCoordinate(x1) && IsPlainCoordinate(y1)),
          steep_(isSteep(x0, y0, x1, y1)), a0_(steep_ ? y0 : x0), b0_(steep_ ? x0 : y0),
          a1_(steep_ ? y1 : x1), b1_(steep_ ? x1 : y1), across_(steep_ ? PlotWidth : PlotHeight),
          along_(steep_ ? PlotHeight : PlotWidth) {
        if (a0_ > a1_) {
            std::swap(a0_, a1_);
            std::swap(b0_, b1_);
        }
    }

    void draw() {
        ExtendedSegment exact(a0_, b0_, a1_, b1_);
        if (!tracked_) {
            const std::int64_t first = Round(Extended(a0_)), last = Round(Extended(a1_));
            drawExactEnd(first, exact.first());
            drawExactEnd(last, exact.last());
            for (auto a = first + 1; a <= last - 1; ++a)
                drawExactInterior(a, exact.intercept(a - first - 1));
            return;
        }
        const std::int64_t first = RoundToWhole(a0_), last = RoundToWhole(a1_);
        // dx = 0 is a point (|dy| ≤ |dx|), whose gradient 0 / 10⁻⁵ is exactly 0.
        const double dx = a1_ - a0_, dy = b1_ - b0_;
        const double g = dx == 0 ? 0 : dy / dx;
        const TrackedDouble gradient{g, std::fabs(g) * GradientRounding};

        const TrackedDouble start = endY(first, a0_, b0_, gradient);
        drawEnd(first, a0_, start, exact, true);
        if (isAlong(last))
            drawEnd(last, a1_, endY(last, a1_, b1_, gradient), exact, false);

        TrackedDouble intercept = start + gradient;
        for (auto a = first + 1; a <= last - 1; ++a) {
            if (isAlong(a) && intercept.value + intercept.err >= -1 &&
                intercept.value - intercept.err <= across_)
                drawInterior(a, intercept, exact, a - first - 1);
            intercept = intercept + gradient;
        }
    }

  private:
    // |dy| > |dx| of the extended differences, from the double ones unless they are too close.
    bool isSteep(double x0, double y0, double x1, double y1) const {
        if (tracked_) {
            const double dx = std::fabs(x1 - x0), dy = std::fabs(y1 - y0);
            if (dy > dx * SteepMargin)
                return true;
            if (dx > dy * SteepMargin || dy == 0)
                return false;
        }
        const Extended ex0 = x0, ey0 = y0, ex1 = x1, ey1 = y1;
        return Abs(ey1 - ey0) > Abs(ex1 - ex0);
    }

    bool isAlong(std::int64_t a) const { return a >= 0 && a < along_; }

    template <class Exact>
    [[gnu::always_inline]] void point(std::int64_t a, std::int64_t b, TrackedDouble c, Exact exact) const {
        if (steep_)
            canvas_.blend(static_cast<int>(b), static_cast<int>(a), c.value, c.err, exact);
        else
            canvas_.blend(static_cast<int>(a), static_cast<int>(b), c.value, c.err, exact);
    }

    void exactPoint(std::int64_t a, std::int64_t b, Extended c) const {
        if (steep_)
            canvas_.blend(static_cast<int>(b), static_cast<int>(a), c);
        else
            canvas_.blend(static_cast<int>(a), static_cast<int>(b), c);
    }

    // y + gradient · (round(x) − x): the difference is exact in both precisions (|x| < 2⁵²), and
    // at a whole-number x the product is an exact zero, which keeps y exact.
    static TrackedDouble endY(std::int64_t whole, double x, double y, TrackedDouble gradient) {
        return Exactly(y) + gradient * Exactly(static_cast<double>(whole) - x);
    }

    // x + ½, whose fractional part is the gap of the last end and one minus it that of the
    // first. The sum is mostly exact (a column, or a row above ½), which the error of the rounded
    // sum shows (computed exactly from the larger operand, |x| or ½): an exact x + ½ keeps a row
    // at an exact half from being settled only by the extended evaluation.
    static TrackedDouble gapFraction(double x) {
        const double s = x + 0.5;
        const double roundingError = std::fabs(x) >= 0.5 ? 0.5 - (s - x) : x - (s - 0.5);
        return {s, roundingError == 0 ? 0 : tracked::Rounding * std::fabs(s)};
    }

    // An end at x, whose column (row) a is round(x), where the line crosses at y.
    void drawEnd(std::int64_t a, double x, TrackedDouble y, ExtendedSegment& exact, bool first) const {
        if (!isAlong(a))
            return;
        double below = 0;
        TrackedDouble fraction{};
        if (!SplitWhole(y, below, fraction)) {
            drawExactEnd(a, first ? exact.first() : exact.last());
            return;
        }
        auto end = [&exact, first]() -> const ExtendedSegment::End& {
            return first ? exact.first() : exact.last();
        };
        TrackedDouble under = Exactly(1) - fraction, over = fraction;
        if (x == static_cast<double>(a)) {
            // The common end on a whole column (a ≥ 0): x + ½ has the fraction ½, and either gap is
            // ½, by which the coverages are halved exactly in both precisions.
            under = {under.value * 0.5, under.err * 0.5};
            over = {over.value * 0.5, over.err * 0.5};
        } else {
            double whole = 0;
            TrackedDouble part{};
            if (!SplitWhole(gapFraction(x), whole, part)) {
                drawExactEnd(a, end());
                return;
            }
            const TrackedDouble gap = first ? Exactly(1) - part : part;
            under = under * gap;
            over = over * gap;
        }
        const auto b = static_cast<std::int64_t>(below);
        point(a, b, under, [&end] { return rfpart(end().y) * end().gap; });
        point(a, b + 1, over, [&end] { return fpart(end().y) * end().gap; });
    }

    void drawExactEnd(std::int64_t a, const ExtendedSegment::End& end) const {
        const auto b = static_cast<std::int64_t>(Floor(end.y));
        exactPoint(a, b, rfpart(end.y) * end.gap);
        exactPoint(a, b + 1, fpart(end.y) * end.gap);
    }

    // The coverages across the line at step `step`: the intercept's fractional part below it
    // (1 − fraction) and above it (fraction).
    void drawInterior(std::int64_t a, TrackedDouble intercept, ExtendedSegment& exact,
                      std::int64_t step) const {
        double below = 0;
        TrackedDouble fraction{};
        if (!SplitWhole(intercept, below, fraction)) {
            drawExactInterior(a, exact.intercept(step));
            return;
        }
        const auto b = static_cast<std::int64_t>(below);
        point(a, b, Exactly(1) - fraction, [&] { return 1 - interceptFraction(exact.intercept(step)); });
        point(a, b + 1, fraction, [&] { return interceptFraction(exact.intercept(step)); });
    }

    void drawExactInterior(std::int64_t a, Extended intercept) const {
        const auto b = static_cast<std::int64_t>(Floor(intercept));
        const Extended fraction = interceptFraction(intercept);
        exactPoint(a, b, 1 - fraction);
        exactPoint(a, b + 1, fraction);
    }

    static Extended interceptFraction(Extended intercept) {
        return intercept >= 0 ? intercept - Floor(intercept) : fpart(intercept);
    }

    Canvas canvas_;
    bool tracked_;
    bool steep_;
    double a0_, b0_, a1_, b1_;
    int across_, along_;
};

} // namespace

void PlotBlended(PlotBitmap& plot, int x, int y, std::uint32_t colour, Extended c) {
    Canvas(plot, colour).blend(x, y, c);
}

void DrawWuLine(PlotBitmap& plot, std::uint32_t colour, double x0, double y0, double x1, double y1) {
    WuSegment(plot, colour, x0, y0, x1, y1).draw();
}
