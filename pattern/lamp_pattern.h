#pragma once

#include "model/line_table.h"
#include "model/screen_colors.h"
#include "model/simulation_state.h"

// The strip for spectral lamp k (1…6): at each sample angle the N-slit intensities of the
// lamp's lines, each times its weight and its colour, summed and compressed to a colour
// (see strip_color.h). Writes ScreenColors[0…999]. Expects the parameters just read.
void ComputeLampPattern(int lamp, const LineTable& lines, SimulationState& s, ScreenColors& colors);
