#pragma once

#include "model/screen_colors.h"
#include "model/scroll_parameters.h"
#include "model/simulation_state.h"
#include "pattern/spectrum_strip.h"

#include <functional>

inline constexpr int WhiteFirstNanometre = 390;
inline constexpr int WhiteLastNanometre = 740;

// The strip for white light: at each sample angle the N-slit intensities of every whole
// nanometre from 390 to 740 nm, weighted by the wavelength's colour and summed, then
// compressed to a colour (see strip_color.h). Writes ScreenColors[0…999]. Expects the
// parameters just read. It takes 351 000 intensity evaluations; progress(k), k = 1…1000 once
// per sample angle, is the user's only feedback. Given a share, only its samples (see
// ComputeSpectrumStrip).
void ComputeWhiteStripColors(SimulationState& s, ScreenColors& colors,
                             const std::function<void(int)>& progress, StripShare share = {});

// The same strip from the bar positions alone, as the session computes it after reading them,
// for an instance that holds no session (the page's strip workers): the share's columns of the
// colours, every other column black.
ScreenColors WhiteStripShare(const ScrollPositions& positions, StripShare share,
                             const std::function<void(int)>& progress);
