#pragma once
// The strips computed the straightforward way: every intensity of every sample in extended
// precision, exactly in the order the sums are defined; only the 351 wavelength colours of
// white light come from their table (tested against the colour ramp). Slow (about 170 ms for
// white light); the program's own routines must give the same colours, entry by entry.
#include "line_table.h"
#include "screen_colors.h"
#include "simulation_state.h"
#include "white_pattern.h"

#include <functional>

void ReferenceWhitePattern(SimulationState& s, ScreenColors& colors, const WhitePatternCalls& calls);
void ReferenceLampPattern(int lamp, const LineTable& lines, SimulationState& s, ScreenColors& colors,
                          const std::function<void(bool clearStrip)>& readParameters);
