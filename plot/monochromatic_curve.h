#pragma once

#include "model/maxima_table.h"
#include "model/screen_colors.h"
#include "model/simulation_state.h"
#include "plot/curve_variant.h"
#include "plot/plot_bitmap.h"

// The black N-slit curve for the state's wavelength, drawn over what the picture holds. The
// same sweep stores the monochromatic strip colour of every column (full variant only), so the
// strip always belongs to the last curve drawn. Expects the parameters just read.
void DrawMonochromaticMainCurve(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot,
                                ScreenColors& colors, CurveVariant variant);

// The blue single-slit curve of the same slit width over it. Leaves SlitCount at 1 until the
// next parameter read.
void DrawMonochromaticSingleSlitCurve(SimulationState& s, PlotBitmap& plot);
