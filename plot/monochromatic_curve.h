#pragma once

#include "curve_calls.h"
#include "maxima_table.h"
#include "plot_bitmap.h"
#include "screen_colors.h"
#include "simulation_state.h"

// The black N-slit curve for the wavelength of the wavelength scroll bar and, with
// singleSlitCurve, the blue single-slit curve of the same slit width over it. The same sweep
// stores the monochromatic strip colour of every column, so the strip always belongs to the
// last curve drawn. Leaves SlitCount at 1 after an overlay, until the next parameter read.
void DrawMonochromaticCurve(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, ScreenColors& colors,
                            bool singleSlitCurve, CurveVariant variant, const CurveCalls& calls);
