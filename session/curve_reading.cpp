/*
 * Evaluates the drawn curves at single plot columns and turns the results into pixel rows and
 * maxima columns. CurvesOf expands a light source into pairs of wavelength and peak, and StateFor
 * puts a pair into a simulation state built from the scroll positions. CurveTopRows runs that
 * state over the columns and keeps the largest intensity, whereas the maxima functions take their
 * columns from OrderMarks. Nothing is kept between calls.
 */
#include "session/curve_reading.h"

#include "model/extended.h"
#include "model/intensity.h"
#include "model/maxima_table.h"
#include "model/sampling_grid.h"
#include "plot/plot_bitmap.h"
#include "plot/white_curves.h"
#include "session/diffraction_orders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {
struct Curve {
    Extended wavelength;
    Extended peak; // I₀ of the curve in plot pixels
};

// The main curves the plot draws for the source, in drawing order.
std::vector<Curve> CurvesOf(const ScrollPositions& positions, LightSource source, const LineTable& lines) {
    if (source == LightSource::Monochromatic)
        return {{Extended(positions.wavelength) * 1e-9_ext, CurvePeakIntensity}};
    if (source == LightSource::White)
        return {{WhiteRedEnd, CurvePeakIntensity}, {WhiteVioletEnd, CurvePeakIntensity}};
    std::vector<Curve> curves;
    const int lamp = LampNumber(source);
    for (int j = 1; j <= lines.lineCount(lamp); ++j)
        curves.push_back(
            {Extended(lines.at(lamp, j).Wavelength), lines.at(lamp, j).Weight * CurvePeakIntensity});
    return curves;
}

// Wavelength and peak are set after StateOfPositions, so the remaining settings stay those of the
// bars; a lamp line of weight 0.5 peaks at half of CurvePeakIntensity.
SimulationState StateFor(const ScrollPositions& positions, const Curve& curve) {
    SimulationState s = StateOfPositions(positions);
    s.Wavelength = curve.wavelength;
    s.PeakIntensity = curve.peak;
    return s;
}

// The sample angle the sweep evaluates in column x.
Extended AngleOfColumn(int x) {
    return SampleStart + x * SampleStep;
}
} // namespace

std::array<int, PlotWidth> CurveTopRows(const ScrollPositions& positions, LightSource source,
                                        const LineTable& lines, int from, int to) {
    // Clamping the end against the already clamped start keeps the range non-empty: from 700 to
    // 300 reads column 700 alone.
    from = std::clamp(from, FirstReadingColumn, LastReadingColumn);
    to = std::clamp(to, from, LastReadingColumn);
    std::array<Extended, PlotWidth> highest{};
    for (const Curve& curve : CurvesOf(positions, source, lines)) {
        SimulationState s = StateFor(positions, curve);
        MaximaTable maxima;
        MarkPrincipalMaxima(maxima, s);
        for (int x = from; x <= to; ++x) {
            s.Angle = AngleOfColumn(x);
            ComputePhases(s);
            // A principal maximum usually falls between two sample angles, so a marked column is
            // evaluated at the angle stored in the table; the plain sample would miss the peak.
            if (maxima[static_cast<std::size_t>(x)].Marked != 0)
                EnvelopeAt(s, maxima[static_cast<std::size_t>(x)].Angle);
            else
                IntensityFromPhases(s);
            highest[static_cast<std::size_t>(x)] =
                std::max(highest[static_cast<std::size_t>(x)], s.Intensity);
        }
    }
    // Rounding waits until the highest intensity is known, so curves are compared at full
    // precision. A 0 left outside the range is not the zero-intensity row, so callers must read
    // just the columns they asked for.
    std::array<int, PlotWidth> rows{};
    for (int x = from; x <= to; ++x)
        rows[static_cast<std::size_t>(x)] = static_cast<int>(
            std::lround(static_cast<double>(RowOfIntensity(highest[static_cast<std::size_t>(x)]))));
    return rows;
}

int CurveTopRow(const ScrollPositions& positions, LightSource source, const LineTable& lines, int x) {
    x = std::clamp(x, FirstReadingColumn, LastReadingColumn);
    return CurveTopRows(positions, source, lines, x, x)[static_cast<std::size_t>(x)];
}

std::vector<Extended> DrawnCurveWavelengths(const ScrollPositions& positions, LightSource source,
                                            const LineTable& lines) {
    std::vector<Extended> wavelengths;
    for (const Curve& curve : CurvesOf(positions, source, lines))
        wavelengths.push_back(curve.wavelength);
    return wavelengths;
}

std::vector<int> PrincipalMaximumColumns(const ScrollPositions& positions, LightSource source,
                                         const LineTable& lines) {
    // back() needs at least one curve, so a lamp must have a line.
    const SimulationState s = StateFor(positions, CurvesOf(positions, source, lines).back());
    // The order marks sit on the columns the curve peaks in, both edge columns included; the
    // maxima table would also hold an order past the left edge, parked on column 0.
    std::vector<int> columns;
    for (const OrderMark& m : OrderMarks(s.GratingConstant, s.Wavelength))
        columns.push_back(m.column);
    return columns;
}

std::optional<int> NextPrincipalMaximum(const ScrollPositions& positions, LightSource source,
                                        const LineTable& lines, int x, bool forward) {
    // The columns ascend, so the first hit from the matching end is the nearest. Strict
    // comparisons exclude x itself: with maxima at 365, 500 and 635, going forward from 500 gives
    // 635, and from 635 nothing.
    const std::vector<int> columns = PrincipalMaximumColumns(positions, source, lines);
    if (forward) {
        for (int column : columns)
            if (column > x)
                return column;
    } else {
        for (auto c = columns.rbegin(); c != columns.rend(); ++c)
            if (*c < x)
                return *c;
    }
    return std::nullopt;
}
