#pragma once

#include "session/drawing.h"
#include "session/reference_curve.h"
#include "session/window_layout.h"

#include <optional>
#include <string_view>
#include <vector>

// "Beamerdarstellung": a picture that reads from the back of a classroom. The curves are drawn
// again over the plot at 3 px, the readouts and the summary box take a larger font, and the
// strip's black border is widened. Nothing of it enters the plot picture or the strip colours;
// with the mode off the window is as without it.
inline constexpr double ProjectorCurveWidth = 3;
inline constexpr double ProjectorFontScale = 1.5;
inline constexpr int ProjectorStripBorder = 4; // px of black around the strip's colours

// The projector's picture switched on or off (Command::Projector), one of the lab's tools.
class ProjectorTool {
  public:
    bool on() const { return on_; }

  private:
    friend class Session;
    friend struct CommandRules;
    bool on_ = false;
};

// Every curve drawn, in its own colour, at the projector's width.
std::vector<CurvePolyline> ProjectorCurveDrawings(const CurveTrace& drawn);

// The readouts and the summary box grow by the projector's scale. Each keeps the corner that
// holds it in place over the plot or beside its bar: the summary box its top right (it stays
// inside the plot's right edge), the angle readout its bottom right (moved right, up to the
// plot's edge, where it would cover the axis caption), the intensity readout its
// top centre (over the pointer's column), the parameter readouts their top left (beside the
// bars); the texts inside the summary box move with it, their offsets grown by the same scale.
// `name` and `parent` name the control, `shown` is its normal rectangle (width and height 0:
// sized to its text, which stays so). Empty for a control the projector leaves alone.
// The window and the page both place their controls by it.
std::optional<LayoutRect> ProjectorGeometry(std::string_view name, std::string_view parent, LayoutRect shown);

// A font of `pixels` in the projector's picture, and any other length: grown by the scale and
// rounded to the nearest whole pixel (13 px → 19.5 → 20 px), the one rule both views use.
int ProjectorFontPixels(int pixels);
int ProjectorLength(int pixels);

// "Winkel (Grad)" in the background picture, plot pixels (right and bottom exclusive; the
// English caption is shorter). The grown angle readout keeps clear of it.
inline constexpr DrawingBox AxisCaptionBox{868, 377, 943, 395};
