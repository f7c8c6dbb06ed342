#include "lamp_pattern.h"

#include "intensity.h"
#include "sampling_grid.h"
#include "strip_color.h"
#include "wavelength_color.h"

#include <array>

void ComputeLampPattern(int lamp, const LineTable& lines, SimulationState& s, ScreenColors& colors,
                        const std::function<void(bool clearStrip)>& readParameters) {
    readParameters(true);
    const int count = lines.lineCount(lamp);
    std::array<WaveColor, LinesPerLamp> lineColors{};
    for (int j = 1; j <= count; ++j)
        lineColors[j - 1] = WavelengthToColor(lines.at(lamp, j).Wavelength, LightSource::Lamp1);

    s.Angle = SampleStart;
    s.PeakIntensity = 1;
    SweepSamplingGrid(s, [&] {
        SpectrumSum sum;
        for (int j = 1; j <= count; ++j) {
            const TSpectralLine& line = lines.at(lamp, j);
            s.Wavelength = line.Wavelength;
            IntensityAt(s);
            s.Intensity = s.Intensity * line.Weight;
            const WaveColor& c = lineColors[j - 1];
            sum.R += c.WaveRed * s.Intensity;
            sum.B += c.WaveBlue * s.Intensity;
            sum.G += c.WaveGreen * s.Intensity;
        }
        colors[ColumnOfAngle(s.Angle)] = LampStripColor(sum, s.SlitCount);
    });
}
