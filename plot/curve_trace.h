#pragma once

#include "model/extended.h"

#include "model/sampling_grid.h"

#include <array>
#include <cstdint>
#include <vector>

// The samples of one curve as it was drawn: the row of each of the grid's 1000 samples in
// double precision, exactly the value the line was drawn to. Data taken away from the plot
// (the CSV) comes from here, so it is the picture's own curve, not a second computation.
struct TracedCurve {
    Extended wavelength;                   // the light of the curve
    bool singleSlit = false;               // the single-slit overlay (N = 1) of that wavelength
    std::uint32_t colour = 0;              // as drawn, packed R + 256·G + 65536·B
    std::array<double, SampleCount> row{}; // by sample index j, θⱼ = θ₀ + j·0.00074
};
using CurveTrace = std::vector<TracedCurve>;
