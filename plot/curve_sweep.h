#pragma once

#include "model/extended.h"

#include "model/grid_samples.h"
#include "model/maxima_table.h"
#include "model/simulation_state.h"
#include "plot/plot_bitmap.h"

#include <cstdint>

// Start point of the overlays and of the white and lamp curves: θ₀ mapped at 2000 pixels per
// radian, about 240 pixels left of the picture, at the height of the curve's first value
// (measured from the axis row). Only the first segment depends on it.
inline constexpr Extended OffPlotPixelsPerRadian = 2000;

// Evaluates the full formula at θ₀ with the state's SlitCount and returns that start point.
// A sweep of the grid (see SweepSamplingGrid) that hands the body the tabled sample and
// whether it is the last one. The state's Angle takes the tabled angles, which that sweep
// accumulated, and is left where the accumulating sweep leaves it, one step beyond the last
// sample: a thousand extended additions fewer per curve, which in the page are software.
template <class Body> void SweepGridSamples(SimulationState& s, Body&& body) {
    const auto& samples = GridSamples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        s.Angle = samples[i].angle;
        body(samples[i], i + 1 == samples.size());
    }
    s.Angle = samples.back().angle + SampleStep;
}

struct CurvePoint {
    double x, y;
};
CurvePoint OffPlotStartPoint(SimulationState& s);

// One main curve of wavelength λ with peak P in colour C, used for white light and lamps:
// start point, principal maxima of λ, then one segment per sample (the sample at column 0
// draws nothing).
void DrawCurveSweep(SimulationState& s, MaximaTable& maxima, PlotBitmap& plot, Extended wavelength,
                    Extended peak, std::uint32_t colour);

// A single-slit curve (N = 1, no maxima table) from the given start point, drawn for every
// sample including column 0. Expects SlitCount = 1, Angle = θ₀ and the peak already set.
void DrawSingleSlitSweep(SimulationState& s, PlotBitmap& plot, CurvePoint start, std::uint32_t colour);
