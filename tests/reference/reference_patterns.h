#pragma once
// The strips computed the straightforward way: every intensity of every sample in extended
// precision, exactly in the order the sums are defined; only the 351 wavelength colours of
// white light come from their table (tested against the colour ramp). Slow (about 170 ms for
// white light); the program's own routines must give the same colours, entry by entry.
#include "model/line_table.h"
#include "model/screen_colors.h"
#include "model/scroll_parameters.h"
#include "model/simulation_state.h"
#include "pattern/white_pattern.h"

#include <functional>

// Each reads the parameters from the scroll positions first, as the program's strip routines do.
void ReferenceWhitePattern(SimulationState& s, ScreenColors& colors, const ScrollPositions& positions,
                           const std::function<void(int)>& progress);
void ReferenceLampPattern(int lamp, const LineTable& lines, SimulationState& s, ScreenColors& colors,
                          const ScrollPositions& positions);
