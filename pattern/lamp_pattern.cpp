/*
 * Gathers one lamp's lines with weights and colours, then leaves the summing to
 * ComputeSpectrumStrip.
 */
#include "pattern/lamp_pattern.h"

#include "pattern/spectrum_strip.h"

void ComputeLampPattern(int lamp, const LineTable& lines, SimulationState& s, ScreenColors& colors) {
    // Set before the strip computation, which copies the state for its columns.
    s.PeakIntensity = 1;
    std::vector<StripLine> spectrum;
    for (int j = 1; j <= lines.lineCount(lamp); ++j) {
        const TSpectralLine& line = lines.at(lamp, j);
        // Lamp1 serves for every lamp, since all share the 1.9 multiplier.
        spectrum.push_back(
            {line.Wavelength, line.Weight, WavelengthToColor(line.Wavelength, LightSource::Lamp1)});
    }
    ComputeSpectrumStrip(s, spectrum, LampStripRule(s.SlitCount), colors, [](int) {});
}
