/*
 * Computes the colour strip sample by sample, for white light and for a lamp's lines. Both
 * routines load the parameters, then sweep the angle through the shared state; at each sample they
 * add up colour times intensity over the wavelengths and store the converted sum in the column of
 * that angle.
 */
#include "tests/reference/reference_patterns.h"

#include "model/intensity.h"
#include "model/sampling_grid.h"
#include "model/wavelength_color.h"
#include "pattern/spectrum_colors.h"
#include "pattern/strip_color.h"

void ReferenceWhitePattern(SimulationState& s, ScreenColors& colors, const ScrollPositions& positions,
                           const std::function<void(int)>& progress) {
    const SpectrumColors& spectrum = WhiteSpectrumColors();
    SetParametersFromScrollBars(s, positions);
    s.Angle = SampleStart;
    s.PeakIntensity = 1;
    int count = 0;
    SweepSamplingGrid(s, [&] {
        // Reported before the sample's sum is computed, counting from 1.
        progress(++count);
        SpectrumSum sum;
        for (int n = WhiteFirstNanometre; n <= WhiteLastNanometre; ++n) {
            // Derived afresh from the whole nanometre, so no rounding error builds up across the
            // loop: n = 633 gives 633e-9 m.
            s.Wavelength = n * 1e-9_ext;
            IntensityAt(s);
            const WaveColor& c = spectrum[n - WhiteFirstNanometre];
            sum.R += c.WaveRed * s.Intensity;
            sum.B += c.WaveBlue * s.Intensity;
            sum.G += c.WaveGreen * s.Intensity;
        }
        colors[ColumnOfAngle(s.Angle)] = WhiteStripColor(sum, s.SlitCount);
    });
}

void ReferenceLampPattern(int lamp, const LineTable& lines, SimulationState& s, ScreenColors& colors,
                          const ScrollPositions& positions) {
    SetParametersFromScrollBars(s, positions);
    s.Angle = SampleStart;
    s.PeakIntensity = 1;
    SweepSamplingGrid(s, [&] {
        SpectrumSum sum;
        // Lines are numbered from 1, so the count itself is a valid index.
        for (int j = 1; j <= lines.lineCount(lamp); ++j) {
            const TSpectralLine& line = lines.at(lamp, j);
            s.Wavelength = line.Wavelength;
            IntensityAt(s);
            // The weighted value goes back into the state, so after the sweep s.Intensity holds
            // the last line's weighted intensity, not the bare one.
            s.Intensity = s.Intensity * line.Weight;
            const WaveColor c = WavelengthToColor(s.Wavelength, LightSource::Lamp1);
            sum.R += c.WaveRed * s.Intensity;
            sum.B += c.WaveBlue * s.Intensity;
            sum.G += c.WaveGreen * s.Intensity;
        }
        colors[ColumnOfAngle(s.Angle)] = LampStripColor(sum, s.SlitCount);
    });
}
