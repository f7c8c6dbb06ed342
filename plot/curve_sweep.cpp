/*
 * Draws curves as chains of Wu lines over the sampling grid and records each sample's row in the
 * plot's trace. Wavelength, peak and angle must be in the state first, because the start point,
 * the maxima table and the sampler are derived from it. Each segment then starts where the
 * previous one ended.
 */
#include "plot/curve_sweep.h"

#include "model/intensity.h"
#include "model/sampling_grid.h"
#include "plot/curve_sample.h"
#include "plot/wu_line.h"

CurvePoint OffPlotStartPoint(SimulationState& s) {
    IntensityAt(s);
    return {static_cast<double>(SampleStart * OffPlotPixelsPerRadian + CenterColumn),
            static_cast<double>(AxisRow - s.Intensity)};
}

void DrawCurveSweep(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, Extended wavelength,
                    Extended peak, std::uint32_t colour) {
    s.Angle = SampleStart;
    s.PeakIntensity = peak;
    s.Wavelength = wavelength;
    CurvePoint p = OffPlotStartPoint(s);
    MarkPrincipalMaxima(maxima, s);
    // The reference points into the plot's vector of curves, so another beginCurve before the
    // sweep ends could leave it dangling.
    TracedCurve& trace = plot.beginCurve(wavelength, false, colour);
    std::size_t j = 0;
    const CurveSampler sampler(s, {&maxima});
    SweepGridSamples(s, [&](const GridSample& sample, bool last) {
        const double row = sampler.row(s, sample, last);
        trace.row[j++] = row;
        // Column 0 is traced but not drawn, so p is still the off-plot start and the first segment
        // ends at column 1.
        if (sample.column > 0) {
            const CurvePoint next{static_cast<double>(sample.column), row};
            DrawWuLine(plot, colour, p.x, p.y, next.x, next.y);
            p = next;
        }
    });
}

void DrawSingleSlitSweep(SimulationState& s, PlotBitmap& plot, CurvePoint start, std::uint32_t colour) {
    CurvePoint p = start;
    TracedCurve& trace = plot.beginCurve(s.Wavelength, true, colour);
    std::size_t j = 0;
    const CurveSampler sampler(s, {});
    SweepGridSamples(s, [&](const GridSample& sample, bool last) {
        const CurvePoint next{static_cast<double>(sample.column), sampler.row(s, sample, last)};
        trace.row[j++] = next.y;
        DrawWuLine(plot, colour, p.x, p.y, next.x, next.y);
        p = next;
    });
}
