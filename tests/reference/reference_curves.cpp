/*
 * Draws the plot's intensity curves sample by sample over the angle grid, for monochromatic light,
 * for the two ends of the white spectrum and for the lines of a lamp. Each of the three curve
 * functions reads the scroll positions into the state, repaints the background and then joins
 * successive samples with the antialiased line. Angle, wavelength, peak and slit count all travel
 * in the one SimulationState, which the sweeps overwrite and leave changed, so the order of the
 * assignments is part of the result. The table of maxima belongs to one wavelength and must be
 * marked again before a sweep with another.
 */
#include "tests/reference/reference_curves.h"

#include "model/intensity.h"
#include "model/rounding.h"
#include "model/sampling_grid.h"
#include "model/wavelength_color.h"
#include "pattern/strip_color.h"

#include <cmath>
#include <utility>

namespace {

// The height of full intensity in pixels: above the zero row 369 it reaches row 9.
constexpr Extended CurvePeak = 360;

// fpart and rfpart of a value add up to 1, so the two pixels that share a point of a line share
// its whole weight.
Extended fpart(Extended v) {
    return v - Truncate(v);
}
Extended rfpart(Extended v) {
    return 1 - fpart(v);
}

// Mixes the line into the pixel already there: c = 0 keeps the background, c = 1 gives the pure
// line. Red is the lowest byte of the packed colour. A pixel hit twice is blended twice: black
// with c = 0.25 over 255 gives 191, then 143.
void Blended(PlotBitmap& plot, int x, int y, std::uint32_t colour, Extended c) {
    const Rgb8 p = plot.pixel(x, y);
    auto blend = [c](int background, int line) {
        return static_cast<int>(Round((1 - c) * background + c * line)) & 0xFF;
    };
    plot.setPixel(
        x, y, {blend(p.r, colour & 0xFF), blend(p.g, colour >> 8 & 0xFF), blend(p.b, colour >> 16 & 0xFF)});
}

struct Point {
    double x, y;
};

// The sample rule of the main curves: envelope at a marked column, the formula elsewhere.
int Sample(SimulationState& s, const MaximaTable& maxima) {
    // The result stays in s.Intensity; only the column is returned. A marked column uses the angle
    // stored in the table instead of the grid's, so every sample in it has the same height.
    const int x = ColumnOfAngle(s.Angle);
    if (maxima[x].Marked == 1) {
        ComputePhases(s);
        EnvelopeAt(s, maxima[x].Angle);
    } else {
        IntensityAt(s);
    }
    return x;
}

// Angle, peak, wavelength and slit count must be set before the call, as the intensity is computed
// from the state. The point has its own scale and base row, 370 instead of the samples' 369.
Point StartPoint(SimulationState& s) {
    IntensityAt(s);
    return {static_cast<double>(SampleStart * 2000 + 500), static_cast<double>(370 - s.Intensity)};
}

// The wavelength has to be in the state before the maxima are marked, since their columns depend
// on it.
void MainSweep(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, Extended wavelength, Extended peak,
               std::uint32_t colour) {
    s.Angle = SampleStart;
    s.PeakIntensity = peak;
    s.Wavelength = wavelength;
    Point p = StartPoint(s);
    MarkPrincipalMaxima(maxima, s);
    SweepSamplingGrid(s, [&] {
        const int x = Sample(s, maxima);
        // Samples at column 0 or left of it are not drawn and leave p alone, so the first line
        // runs from the start point to the first sample right of column 0.
        if (x > 0) {
            const Point next{static_cast<double>(x), static_cast<double>(369 - s.Intensity)};
            ReferenceDrawWuLine(plot, colour, p.x, p.y, next.x, next.y);
            p = next;
        }
    });
}

// Expects the caller to have set the slit count to 1. The formula is used at every sample, without
// the table of maxima.
void SingleSlitSweep(SimulationState& s, PlotBitmap& plot, Point p, std::uint32_t colour) {
    SweepSamplingGrid(s, [&] {
        IntensityAt(s);
        const Point next{static_cast<double>(ColumnOfAngle(s.Angle)), static_cast<double>(369 - s.Intensity)};
        ReferenceDrawWuLine(plot, colour, p.x, p.y, next.x, next.y);
        p = next;
    });
}

} // namespace

void ReferenceDrawWuLine(PlotBitmap& plot, std::uint32_t colour, double x0d, double y0d, double x1d,
                         double y1d) {
    Extended x0 = x0d, y0 = y0d, x1 = x1d, y1 = y1d;
    Extended dx = x1 - x0, dy = y1 - y0;
    // A steep line swaps its axes, so the loop below always steps along the longer one and the
    // gradient stays between -1 and 1.
    const bool steep = Abs(dy) > Abs(dx);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
        std::swap(dx, dy);
    }
    // dx and dy need no change here: both would only flip their sign, and the gradient is their
    // quotient.
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // After the swap above, dx is 0 only if both points coincide; dy is then 0 too, and the
    // gradient becomes 0 instead of 0 / 0.
    if (dx == 0)
        dx = 1e-5_ext;
    const Extended gradient = dy / dx;
    // Takes the long axis first and swaps back for steep lines, so the code below need not tell
    // the two cases apart.
    auto point = [&](Extended a, Extended b, Extended c) {
        const int ia = static_cast<int>(Round(a)), ib = static_cast<int>(Round(b));
        if (steep)
            Blended(plot, ib, ia, colour, c);
        else
            Blended(plot, ia, ib, colour, c);
    };
    Extended xend = static_cast<Extended>(Round(x0));
    Extended yend = y0 + gradient * (xend - x0);
    // The end pixels get only the part of their column that the line covers. From (10, 200.25) on
    // a flat line xgap is 0.5, so row 200 gets 0.75 · 0.5 = 0.375 and row 201 gets 0.125. The line
    // that ended there added its own half.
    Extended xgap = rfpart(x0 + 0.5_ext);
    const Extended xpxl1 = xend;
    Extended ypxl = Floor(yend);
    point(xpxl1, ypxl, rfpart(yend) * xgap);
    point(xpxl1, ypxl + 1, fpart(yend) * xgap);
    Extended intery = yend + gradient;
    xend = static_cast<Extended>(Round(x1));
    yend = y1 + gradient * (xend - x1);
    xgap = fpart(x1 + 0.5_ext);
    const Extended xpxl2 = xend;
    ypxl = Floor(yend);
    point(xpxl2, ypxl, rfpart(yend) * xgap);
    point(xpxl2, ypxl + 1, fpart(yend) * xgap);
    // Both end columns are already drawn and are left out here, so the loop is empty for
    // neighbouring columns. intery starts one step after the first end.
    for (auto x = Round(xpxl1) + 1; x <= Round(xpxl2) - 1; ++x) {
        point(static_cast<Extended>(x), Floor(intery), rfpart(intery));
        point(static_cast<Extended>(x), Floor(intery) + 1, fpart(intery));
        intery += gradient;
    }
}

void ReferenceMonochromaticCurve(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot,
                                 ScreenColors& colors, bool singleSlitCurve, CurveVariant variant,
                                 const ScrollPositions& positions) {
    const bool full = variant == CurveVariant::Full;
    SetParametersFromScrollBars(s, positions);
    s.Angle = SampleStart;
    s.PeakIntensity = CurvePeak;
    plot.DrawBackground();
    MarkPrincipalMaxima(maxima, s);
    Point p{-100, 370};
    SweepSamplingGrid(s, [&] {
        const int x = Sample(s, maxima);
        if (x > 0) {
            const Point next{static_cast<double>(x), static_cast<double>(369 - s.Intensity)};
            ReferenceDrawWuLine(plot, 0x000000, p.x, p.y, next.x, next.y);
            p = next;
        }
        // This lies outside the test for x > 0, which concerns the line only. Where several
        // samples fall into one column, the last one's colour stays.
        if (full)
            colors[x] = MonochromaticStripColor(s.Wavelength, s.Intensity);
    });
    if (singleSlitCurve) {
        s.Angle = SampleStart;
        s.PeakIntensity = CurvePeak;
        // Taken before the slit count becomes 1, so the single-slit curve starts from the
        // intensity of the grating.
        const Point start = StartPoint(s);
        if (full)
            SetParametersFromScrollBars(s, positions);
        // Must follow the reading of the scroll positions, which sets the slit count again. The
        // colour 0xFF0000 below is blue, as red is the lowest byte.
        s.SlitCount = 1;
        SingleSlitSweep(s, plot, start, 0xFF0000);
    }
}

void ReferenceWhiteCurves(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, bool singleSlitCurve,
                          CurveVariant variant, const ScrollPositions& positions) {
    const bool full = variant == CurveVariant::Full;
    // 740 nm is drawn first, so the curve of 390 nm lies over it where they cross.
    const Extended ends[] = {740e-9_ext, 390e-9_ext};
    auto colour = [](Extended wavelength) {
        return PackedColor(WavelengthToColor(wavelength, LightSource::White));
    };
    SetParametersFromScrollBars(s, positions);
    plot.DrawBackground();
    for (Extended wavelength : ends)
        MainSweep(s, maxima, plot, wavelength, CurvePeak, colour(wavelength));
    if (singleSlitCurve) {
        // Decides the first start point only: in the full variant it is still computed with the
        // slit count of the scroll bar, while the second wavelength finds the 1 set in the loop.
        if (!full)
            s.SlitCount = 1;
        for (Extended wavelength : ends) {
            s.Angle = SampleStart;
            s.PeakIntensity = CurvePeak;
            s.Wavelength = wavelength;
            const Point start = StartPoint(s);
            s.SlitCount = 1;
            SingleSlitSweep(s, plot, start, colour(wavelength));
        }
    }
}

void ReferenceLampCurves(int lamp, const LineTable& lines, SimulationState& s, MaximaTable& maxima,
                         PlotBitmap& plot, const ScrollPositions& positions) {
    SetParametersFromScrollBars(s, positions);
    plot.DrawBackground();
    // Lines count from 1. Each gets a sweep of its own, drawn over the earlier ones; their
    // intensities are not added up.
    for (int j = 1; j <= lines.lineCount(lamp); ++j) {
        const TSpectralLine& line = lines.at(lamp, j);
        // Lamp1 is passed for every lamp; the parameter lamp selects the lines only.
        const WaveColor c = WavelengthToColor(line.Wavelength, LightSource::Lamp1);
        // Divides a colour component by 1.9 and rounds it, so 190 becomes 100.
        auto undo = [](std::int32_t v) { return static_cast<std::int32_t>(Round(v / 1.9_ext)); };
        // The weight scales the height: a line of weight 0.5 peaks at 180 pixels.
        MainSweep(s, maxima, plot, line.Wavelength, line.Weight * CurvePeak,
                  PackedColor(undo(c.WaveRed), undo(c.WaveGreen), undo(c.WaveBlue)));
    }
}
