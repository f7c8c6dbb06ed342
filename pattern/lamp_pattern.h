#pragma once

#include "line_table.h"
#include "screen_colors.h"
#include "simulation_state.h"

#include <functional>

// The strip for spectral lamp k (1…6): at each sample angle the N-slit intensities of the
// lamp's lines, each times its weight and its colour, summed and compressed to a colour
// (see strip_color.h). Writes ScreenColors[0…999].
void ComputeLampPattern(int lamp, const LineTable& lines, SimulationState& s, ScreenColors& colors,
                        const std::function<void(bool clearStrip)>& readParameters);
