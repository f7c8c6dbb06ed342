#include "plot/white_curves.h"

#include "model/sampling_grid.h"
#include "model/wavelength_color.h"
#include "plot/curve_sweep.h"

namespace {

constexpr Extended Ends[] = {WhiteRedEnd, WhiteVioletEnd};

// Each end in its spectral colour at the brightness of the white-light mix (×1.9):
// (173, 0, 0) for 740 nm, (92, 0, 111) for 390 nm.
std::uint32_t EndColor(Extended wavelength) {
    return PackedColor(WavelengthToColor(wavelength, LightSource::White));
}

} // namespace

void DrawWhiteCurves(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, bool singleSlitCurve,
                     CurveVariant variant) {
    const bool full = variant == CurveVariant::Full;
    for (Extended wavelength : Ends)
        DrawCurveSweep(s, maxima, plot, wavelength, CurvePeakIntensity, EndColor(wavelength));

    if (singleSlitCurve) {
        // The full redraw switches to one slit per wavelength, after fixing that curve's start
        // point, so the red overlay starts from the N-slit value; the check-box variant
        // switches once before both. Only the first segment differs.
        if (!full)
            s.SlitCount = 1;
        for (Extended wavelength : Ends) {
            s.Angle = SampleStart;
            s.PeakIntensity = CurvePeakIntensity;
            s.Wavelength = wavelength;
            const CurvePoint start = OffPlotStartPoint(s);
            s.SlitCount = 1;
            DrawSingleSlitSweep(s, plot, start, EndColor(wavelength));
        }
    }
}
