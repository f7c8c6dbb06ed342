#pragma once
// The curves drawn the straightforward way: every sample through the extended-precision
// formula, every pixel of every Xiaolin Wu segment read, blended and written one at a time.
// Each renderer reads the parameters from the scroll positions where the program's session
// does, and draws the background first.
// The program's renderers must leave the same picture, the same strip colours and the same
// working fields.
#include "model/line_table.h"
#include "model/maxima_table.h"
#include "model/screen_colors.h"
#include "model/scroll_parameters.h"
#include "model/simulation_state.h"
#include "plot/curve_variant.h"
#include "plot/plot_bitmap.h"

void ReferenceDrawWuLine(PlotBitmap& plot, std::uint32_t colour, double x0, double y0, double x1, double y1);
void ReferenceMonochromaticCurve(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot,
                                 ScreenColors& colors, bool singleSlitCurve, CurveVariant variant,
                                 const ScrollPositions& positions);
void ReferenceWhiteCurves(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, bool singleSlitCurve,
                          CurveVariant variant, const ScrollPositions& positions);
void ReferenceLampCurves(int lamp, const LineTable& lines, SimulationState& s, MaximaTable& maxima,
                         PlotBitmap& plot, const ScrollPositions& positions);
