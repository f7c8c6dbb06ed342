#pragma once

#include "session/reference_curve.h"

#include <vector>

// "Beamerdarstellung": a picture that reads from the back of a classroom. The curves are drawn
// again over the plot at 3 px, the readouts and the summary box take a larger font, and the
// strip's black border is widened. Nothing of it enters the plot picture or the strip colours;
// with the mode off the window is as without it.
inline constexpr double ProjectorCurveWidth = 3;
inline constexpr double ProjectorFontScale = 1.5;
inline constexpr int ProjectorStripBorder = 4; // px of black around the strip's colours

// Every curve drawn, in its own colour, at the projector's width.
std::vector<CurvePolyline> ProjectorCurveDrawings(const CurveTrace& drawn);
