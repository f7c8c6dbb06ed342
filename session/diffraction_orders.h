#pragma once

#include "model/extended.h"

#include "model/light_source.h"
#include "model/line_table.h"
#include "model/scroll_parameters.h"

#include "plot/plot_picture.h"

#include <string>
#include <vector>

// A teaching aid over the plot: the principal maxima of the grating equation
// sin θₖ = k·λ/g, each at the plot column of its angle and labelled with its order k
// (negative left of the centre). The N-slit curve peaks there, whatever N and b are.
struct OrderMark {
    int order;            // k
    int column;           // plot column, 0…999
    int wavelengthNm;     // the λ the mark belongs to (whole nanometres, or the lamp line's rounded)
    Extended sineOfAngle; // k·λ/g
};

// The orders of one wavelength that lie on the plot, from the leftmost to the rightmost,
// k = 0 included; columns by the plot's own mapping x = Round(θ · 1351.35) + 500.
std::vector<OrderMark> OrderMarks(Extended gratingConstant, Extended wavelength);

// The marks for the setting: monochromatic light at the bar's λ; white light at both ends of
// its spectrum (390 nm and 740 nm), so the overlap of the orders shows; a lamp at its strongest
// line (the first of equal strength).
std::vector<OrderMark> OrderMarksFor(const ScrollPositions& positions, LightSource source,
                                     const LineTable& lines);

// How both views draw the marks on their layer over the plot, in plot pixels: a dashed line
// (4 pixels on, 2 off, 1 wide) at x + ½ from lineTop down to lineBottom, and the order k as
// text centred in the label box, from its top, in the 8 pt sans face. Labels stand in a row
// at the top of the plot, one row per wavelength (white light has two), the lines below them.
// Several wavelengths take their own colours, as the white-light curves draw their ends; the
// marks of one wavelength stay dark grey beside the black curve. In the projector's picture the
// labels' rows and boxes grow by its scale, as their text does.
struct OrderMarkDrawing {
    int column;
    int lineTop, lineBottom;
    int labelLeft, labelTop, labelWidth, labelHeight;
    std::string label;
    Rgb8 colour;
};
std::vector<OrderMarkDrawing> OrderMarkDrawings(const std::vector<OrderMark>& marks, bool projector = false);
