#pragma once

#include "model/extended.h"

#include "model/maxima_table.h"
#include "model/simulation_state.h"
#include "plot/curve_variant.h"
#include "plot/plot_bitmap.h"

// White light: the curves of the two ends of the visible range, 740 nm (red) and then
// 390 nm (violet, drawn over the red one), which bound the continuous spectrum of the strip.
// With singleSlitCurve each gets its single-slit curve in the same colour. Drawn over what the
// picture holds; expects the parameters just read. Leaves SlitCount at 1 after an overlay,
// until the next parameter read.
void DrawWhiteCurves(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, bool singleSlitCurve,
                     CurveVariant variant);

inline constexpr Extended WhiteRedEnd = 740e-9_ext;
inline constexpr Extended WhiteVioletEnd = 390e-9_ext;
