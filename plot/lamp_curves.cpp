#include "plot/lamp_curves.h"

#include "model/rounding.h"
#include "model/wavelength_color.h"
#include "plot/curve_sweep.h"

namespace {

// The line's colour at the brightness of a single monochromatic line: the ×1.9 colour of the
// spectrum mix divided back, rounded per component.
std::uint32_t LineColor(Extended wavelength) {
    const WaveColor c = WavelengthToColor(wavelength, LightSource::Lamp1);
    auto undo = [](std::int32_t v) { return static_cast<std::int32_t>(Round(v / SpectrumMultiplier)); };
    return PackedColor(undo(c.WaveRed), undo(c.WaveGreen), undo(c.WaveBlue));
}

} // namespace

void DrawLampCurves(int lamp, const LineTable& lines, SimulationState& s, MaximaTable& maxima,
                    PlotBitmap& plot) {
    for (int j = 1; j <= lines.lineCount(lamp); ++j) {
        const TSpectralLine& line = lines.at(lamp, j);
        DrawCurveSweep(s, maxima, plot, line.Wavelength, line.Weight * CurvePeakIntensity,
                       LineColor(line.Wavelength));
    }
}
