#pragma once

#include "model/line_table.h"
#include "model/maxima_table.h"
#include "model/simulation_state.h"
#include "plot/plot_bitmap.h"

// Spectral lamp k (1…6): one curve per emission line in table order, each in the colour of
// its line and scaled by the line's weight, later lines blended over earlier ones. Each
// line's principal maxima are marked for its own wavelength, so every peak reaches its
// weighted envelope. Lamps have no single-slit overlay. Drawn over what the picture holds.
void DrawLampCurves(int lamp, const LineTable& lines, SimulationState& s, MaximaTable& maxima,
                    PlotBitmap& plot);
