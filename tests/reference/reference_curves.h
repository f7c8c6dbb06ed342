#pragma once
// The curves drawn the straightforward way: every sample through the extended-precision
// formula, every pixel of every Xiaolin Wu segment read, blended and written one at a time.
// The program's renderers must leave the same picture, the same strip colours and the same
// working fields.
#include "curve_calls.h"
#include "line_table.h"
#include "maxima_table.h"
#include "plot_bitmap.h"
#include "screen_colors.h"
#include "simulation_state.h"

void ReferenceDrawWuLine(PlotBitmap& plot, std::uint32_t colour, double x0, double y0, double x1, double y1);
void ReferenceMonochromaticCurve(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot,
                                 ScreenColors& colors, bool singleSlitCurve, CurveVariant variant,
                                 const CurveCalls& calls);
void ReferenceWhiteCurves(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, bool singleSlitCurve,
                          CurveVariant variant, const CurveCalls& calls);
void ReferenceLampCurves(int lamp, const LineTable& lines, SimulationState& s, MaximaTable& maxima,
                         PlotBitmap& plot, const CurveCalls& calls);
