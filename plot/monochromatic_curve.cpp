/*
 * Draws the black N-slit curve and the blue single-slit overlay for the wavelength already in the
 * state. The main sweep can also fill the strip colours, so picture and strip come from the same
 * samples. The main curve has to run first, since the overlay overwrites the slit count.
 */
#include "plot/monochromatic_curve.h"

#include "model/sampling_grid.h"
#include "pattern/strip_color.h"
#include "plot/curve_sample.h"
#include "plot/curve_sweep.h"
#include "plot/wu_line.h"

namespace {

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Blue = 0xFF0000; // packed R + 256·G + 65536·B
// The main curve enters from the left, on the axis line, well outside the picture.
constexpr CurvePoint MonochromaticStart{-100, AxisRow};

} // namespace

void DrawMonochromaticMainCurve(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot,
                                ScreenColors& colors, CurveVariant variant) {
    const bool full = variant == CurveVariant::Full;
    s.Angle = SampleStart;
    s.PeakIntensity = CurvePeakIntensity;
    MarkPrincipalMaxima(maxima, s);

    CurvePoint p = MonochromaticStart;
    const WaveColor stripColor = WavelengthToColor(s.Wavelength, LightSource::Monochromatic);
    // With a null strip colour the sampler never writes color, which is why only the full variant
    // stores it below.
    const CurveSample kind{&maxima, full ? &stripColor : nullptr};
    TracedCurve& trace = plot.beginCurve(s.Wavelength, false, Black);
    std::size_t j = 0;
    const CurveSampler sampler(s, kind);
    SweepGridSamples(s, [&](const GridSample& sample, bool last) {
        TScreenColor color;
        const double row = sampler.row(s, sample, last, &color);
        trace.row[j++] = row;
        if (sample.column > 0) {
            const CurvePoint next{static_cast<double>(sample.column), row};
            DrawWuLine(plot, Black, p.x, p.y, next.x, next.y);
            p = next;
        }
        if (full)
            colors[sample.column] = color;
    });
}

void DrawMonochromaticSingleSlitCurve(SimulationState& s, PlotBitmap& plot) {
    s.Angle = SampleStart;
    s.PeakIntensity = CurvePeakIntensity;
    // Taken while the state still holds N slits, so the start height is the N-slit one; the count
    // must be 1 only before the sweep, whose sampler copies it.
    const CurvePoint start = OffPlotStartPoint(s);
    s.SlitCount = 1;
    DrawSingleSlitSweep(s, plot, start, Blue);
}
