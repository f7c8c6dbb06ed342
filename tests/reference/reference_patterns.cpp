#include "reference_patterns.h"

#include "intensity.h"
#include "sampling_grid.h"
#include "spectrum_colors.h"
#include "strip_color.h"
#include "wavelength_color.h"

void ReferenceWhitePattern(SimulationState& s, ScreenColors& colors, const WhitePatternCalls& calls) {
    const SpectrumColors& spectrum = WhiteSpectrumColors();
    calls.showProgress(true);
    calls.readParameters(true);
    s.Angle = SampleStart;
    s.PeakIntensity = 1;
    int count = 0;
    SweepSamplingGrid(s, [&] {
        calls.setProgress(++count);
        SpectrumSum sum;
        for (int n = WhiteFirstNanometre; n <= WhiteLastNanometre; ++n) {
            s.Wavelength = n * 1e-9L;
            IntensityAt(s);
            const WaveColor& c = spectrum[n - WhiteFirstNanometre];
            sum.R += c.WaveRed * s.Intensity;
            sum.B += c.WaveBlue * s.Intensity;
            sum.G += c.WaveGreen * s.Intensity;
        }
        colors[ColumnOfAngle(s.Angle)] = WhiteStripColor(sum, s.SlitCount);
    });
    calls.showProgress(false);
}

void ReferenceLampPattern(int lamp, const LineTable& lines, SimulationState& s, ScreenColors& colors,
                          const std::function<void(bool clearStrip)>& readParameters) {
    readParameters(true);
    s.Angle = SampleStart;
    s.PeakIntensity = 1;
    SweepSamplingGrid(s, [&] {
        SpectrumSum sum;
        for (int j = 1; j <= lines.lineCount(lamp); ++j) {
            const TSpectralLine& line = lines.at(lamp, j);
            s.Wavelength = line.Wavelength;
            IntensityAt(s);
            s.Intensity = s.Intensity * line.Weight;
            const WaveColor c = WavelengthToColor(s.Wavelength, LightSource::Lamp1);
            sum.R += c.WaveRed * s.Intensity;
            sum.B += c.WaveBlue * s.Intensity;
            sum.G += c.WaveGreen * s.Intensity;
        }
        colors[ColumnOfAngle(s.Angle)] = LampStripColor(sum, s.SlitCount);
    });
}
