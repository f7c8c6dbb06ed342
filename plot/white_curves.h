#pragma once

#include "curve_calls.h"
#include "maxima_table.h"
#include "plot_bitmap.h"
#include "simulation_state.h"

// White light: the curves of the two ends of the visible range, 740 nm (red) and then
// 390 nm (violet, drawn over the red one), which bound the continuous spectrum of the strip.
// With singleSlitCurve each gets its single-slit curve in the same colour. Leaves SlitCount
// at 1 after an overlay, until the next parameter read.
void DrawWhiteCurves(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, bool singleSlitCurve,
                     CurveVariant variant, const CurveCalls& calls);

inline constexpr long double WhiteRedEnd = 740e-9L;
inline constexpr long double WhiteVioletEnd = 390e-9L;
