#include "model/grid_samples.h"

#include "model/simulation_state.h"

#include <cmath>

const std::array<GridSample, SampleCount>& GridSamples() {
    static const auto samples = [] {
        std::array<GridSample, SampleCount> result{};
        SimulationState walker;
        std::size_t i = 0;
        SweepSamplingGrid(walker, [&] {
            result.at(i++) = {walker.Angle, Sin(walker.Angle), ColumnOfAngle(walker.Angle)};
        });
        return result;
    }();
    return samples;
}
