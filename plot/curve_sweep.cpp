#include "curve_sweep.h"

#include "intensity.h"
#include "sampling_grid.h"
#include "wu_line.h"

CurvePoint OffPlotStartPoint(SimulationState& s) {
    IntensityAt(s);
    return {static_cast<double>(SampleStart * OffPlotPixelsPerRadian + CenterColumn),
            static_cast<double>(AxisRow - s.Intensity)};
}

void DrawCurveSweep(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, long double wavelength,
                    long double peak, std::uint32_t colour) {
    s.Angle = SampleStart;
    s.PeakIntensity = peak;
    s.Wavelength = wavelength;
    CurvePoint p = OffPlotStartPoint(s);
    MarkPrincipalMaxima(maxima, s);
    SweepSamplingGrid(s, [&] {
        const int x = SampleWithMaxima(s, maxima);
        if (x > 0) {
            const CurvePoint next{static_cast<double>(x), static_cast<double>(RowOfIntensity(s.Intensity))};
            DrawWuLine(plot, colour, p.x, p.y, next.x, next.y);
            p = next;
        }
    });
}

void DrawSingleSlitSweep(SimulationState& s, PlotBitmap& plot, CurvePoint start, std::uint32_t colour) {
    CurvePoint p = start;
    SweepSamplingGrid(s, [&] {
        IntensityAt(s);
        const CurvePoint next{static_cast<double>(ColumnOfAngle(s.Angle)),
                              static_cast<double>(RowOfIntensity(s.Intensity))};
        DrawWuLine(plot, colour, p.x, p.y, next.x, next.y);
        p = next;
    });
}
