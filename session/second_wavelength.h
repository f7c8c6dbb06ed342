#pragma once

#include "model/screen_colors.h"
#include "model/scroll_parameters.h"
#include "plot/curve_trace.h"
#include "plot/plot_picture.h"

// "zweite Wellenlänge": a second monochromatic line λ₂ beside the bar's λ, to see when the
// grating separates the two. Its curve is computed by the same sweep as the main curve (its own
// working state, maxima table and picture, so the main curve's are left alone) and drawn on the
// layer over the plot in its own colour; the strip shows the light of both lines.
struct SecondLine {
    TracedCurve curve;    // the N-slit curve of λ₂ at the bars' g, b and N
    ScreenColors colours; // its strip colours, as the monochromatic sweep gives them
};
SecondLine SecondLineFor(const ScrollPositions& positions, int nanometres);

// The colour of the λ₂ curve: a magenta that is neither the black main curve, the blue
// single-slit curve nor a grey reference.
inline constexpr Rgb8 SecondWavelengthColour{190, 0, 140};

// The strip of both lines: their light added column by column. The strip's components are the
// light compressed as c = (k·I)^0.6, so the light is recovered as c^(1/0.6), summed, compressed
// again and held at 255.
ScreenColors BothLines(const ScreenColors& first, const ScreenColors& second);
