/*
 * Runs the monochromatic sweep for a second wavelength on state of its own, and merges two strips
 * column by column.
 */
#include "session/second_wavelength.h"

#include "model/maxima_table.h"
#include "model/simulation_state.h"
#include "plot/monochromatic_curve.h"
#include "plot/plot_bitmap.h"

#include <algorithm>
#include <cmath>

SecondLine SecondLineFor(const ScrollPositions& positions, int nanometres) {
    SimulationState s = StateOfPositions(positions, nanometres);
    MaximaTable maxima{};
    // Only the sweep's samples are wanted; its picture is a blank one of the plot's size.
    PlotBitmap scratch{PlotPicture(PlotWidth, PlotHeight, {255, 255, 255})};
    SecondLine line{};
    DrawMonochromaticMainCurve(s, maxima, scratch, line.colours, CurveVariant::Full);
    // The sweep must have recorded a curve by now, since front() on an empty list is undefined;
    // scratch itself ends with this call.
    line.curve = scratch.curves().front();
    return line;
}

ScreenColors BothLines(const ScreenColors& first, const ScreenColors& second) {
    constexpr double Exponent = 0.6;
    const auto add = [](std::int32_t a, std::int32_t b) {
        const double light = std::pow(a, 1 / Exponent) + std::pow(b, 1 / Exponent);
        // Two components of 100 give 100 · 2^0.6 ≈ 152, not 200; two of 200 reach 303 and stop at
        // 255; adding 0 leaves the other unchanged.
        return static_cast<std::int32_t>(std::min(255.0, std::round(std::pow(light, Exponent))));
    };
    ScreenColors both = first;
    for (std::size_t x = 0; x < both.size(); ++x)
        both[x] = {add(first[x].R, second[x].R), add(first[x].G, second[x].G), add(first[x].B, second[x].B)};
    return both;
}
