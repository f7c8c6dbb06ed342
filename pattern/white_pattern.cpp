/*
 * Turns the white spectrum into strip colours by handing one shared line table and the slit
 * count's brightness rule to ComputeSpectrumStrip, either on the caller's state or on a fresh one
 * filled from scroll positions.
 */
#include "pattern/white_pattern.h"

#include "pattern/spectrum_colors.h"
#include "pattern/spectrum_strip.h"

namespace {

// The 351 whole nanometres, each of weight 1 in its ×1.9 colour, built once.
const std::vector<StripLine>& WhiteSpectrumLines() {
    static const std::vector<StripLine> lines = [] {
        const SpectrumColors& colors = WhiteSpectrumColors();
        std::vector<StripLine> result;
        for (int n = WhiteFirstNanometre; n <= WhiteLastNanometre; ++n)
            result.push_back({Extended(n) * 1e-9_ext, 1, colors[n - WhiteFirstNanometre]});
        return result;
    }();
    return lines;
}

} // namespace

void ComputeWhiteStripColors(SimulationState& s, ScreenColors& colors,
                             const std::function<void(int)>& progress, StripShare share) {
    // The rule's divisor of 250 fits I₀ = 1; a 360 left over from a curve would make components
    // about 360^0.6 ≈ 34 times larger before the clamp.
    s.PeakIntensity = 1;
    ComputeSpectrumStrip(s, WhiteSpectrumLines(), WhiteStripRule(s.SlitCount), colors, progress, share);
}

ScreenColors WhiteStripShare(const ScrollPositions& positions, StripShare share,
                             const std::function<void(int)>& progress) {
    SimulationState s;
    SetParametersFromScrollBars(s, positions);
    ScreenColors colors{};
    ComputeWhiteStripColors(s, colors, progress, share);
    return colors;
}
