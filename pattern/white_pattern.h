#pragma once

#include "screen_colors.h"
#include "simulation_state.h"

#include <functional>

// What the white-light strip computation needs of the window. It blocks the window for
// 351 000 intensity evaluations; the progress bar, advanced once per sample angle, is the
// only feedback.
struct WhitePatternCalls {
    std::function<void(bool clearStrip)> readParameters;
    std::function<void(bool visible)> showProgress;
    std::function<void(int position)> setProgress; // 1…1000
};

inline constexpr int WhiteFirstNanometre = 390;
inline constexpr int WhiteLastNanometre = 740;

// The strip for white light: at each sample angle the N-slit intensities of every whole
// nanometre from 390 to 740 nm, weighted by the wavelength's colour and summed, then
// compressed to a colour (see strip_color.h). Writes ScreenColors[0…999].
void ComputeWhitePattern(SimulationState& s, ScreenColors& colors, const WhitePatternCalls& calls);
