#include "monochromatic_curve.h"

#include "curve_sweep.h"
#include "sampling_grid.h"
#include "strip_color.h"
#include "wu_line.h"

namespace {

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Blue = 0xFF0000; // packed R + 256·G + 65536·B
// The main curve enters from the left, on the axis line, well outside the picture.
constexpr CurvePoint MonochromaticStart{-100, AxisRow};

} // namespace

void DrawMonochromaticCurve(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, ScreenColors& colors,
                            bool singleSlitCurve, CurveVariant variant, const CurveCalls& calls) {
    const bool full = variant == CurveVariant::Full;
    calls.readParameters(full);
    s.Angle = SampleStart;
    s.PeakIntensity = CurvePeakIntensity;
    plot.DrawBackground();
    calls.updateReadouts();
    MarkPrincipalMaxima(maxima, s);

    CurvePoint p = MonochromaticStart;
    SweepSamplingGrid(s, [&] {
        const int x = SampleWithMaxima(s, maxima);
        if (x > 0) {
            const CurvePoint next{static_cast<double>(x), static_cast<double>(RowOfIntensity(s.Intensity))};
            DrawWuLine(plot, Black, p.x, p.y, next.x, next.y);
            p = next;
        }
        if (full)
            colors[x] = MonochromaticStripColor(s.Wavelength, s.Intensity);
    });

    if (singleSlitCurve) {
        s.Angle = SampleStart;
        s.PeakIntensity = CurvePeakIntensity;
        const CurvePoint start = OffPlotStartPoint(s);
        if (full)
            calls.readParameters(true);
        s.SlitCount = 1;
        DrawSingleSlitSweep(s, plot, start, Blue);
    }
    calls.presentPlot();
}
