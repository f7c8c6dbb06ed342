#include "session/curve_reading.h"

#include "model/extended.h"
#include "model/intensity.h"
#include "model/maxima_table.h"
#include "model/sampling_grid.h"
#include "plot/plot_bitmap.h"
#include "plot/white_curves.h"
#include "session/diffraction_orders.h"

#include <algorithm>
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

int CurveTopRow(const ScrollPositions& positions, LightSource source, const LineTable& lines, int x) {
    x = std::clamp(x, FirstReadingColumn, LastReadingColumn);
    Extended highest = 0;
    for (const Curve& curve : CurvesOf(positions, source, lines)) {
        SimulationState s = StateFor(positions, curve);
        MaximaTable maxima;
        MarkPrincipalMaxima(maxima, s);
        s.Angle = AngleOfColumn(x);
        ComputePhases(s);
        if (maxima[static_cast<std::size_t>(x)].Marked != 0)
            EnvelopeAt(s, maxima[static_cast<std::size_t>(x)].Angle);
        else
            IntensityFromPhases(s);
        highest = std::max(highest, s.Intensity);
    }
    return static_cast<int>(std::lround(static_cast<double>(RowOfIntensity(highest))));
}

std::vector<Extended> DrawnCurveWavelengths(const ScrollPositions& positions, LightSource source,
                                            const LineTable& lines) {
    std::vector<Extended> wavelengths;
    for (const Curve& curve : CurvesOf(positions, source, lines))
        wavelengths.push_back(curve.wavelength);
    return wavelengths;
}

std::optional<int> NextPrincipalMaximum(const ScrollPositions& positions, LightSource source,
                                        const LineTable& lines, int x, bool forward) {
    const SimulationState s = StateFor(positions, CurvesOf(positions, source, lines).back());
    // The order marks sit on the columns the curve peaks in, both edge columns included; the
    // maxima table would also hold an order past the left edge, parked on column 0.
    const std::vector<OrderMark> marks = OrderMarks(s.GratingConstant, s.Wavelength);
    if (forward) {
        for (const OrderMark& m : marks)
            if (m.column > x)
                return m.column;
    } else {
        for (auto m = marks.rbegin(); m != marks.rend(); ++m)
            if (m->column < x)
                return m->column;
    }
    return std::nullopt;
}
