/*
 * Fills the table by one grid sweep on the first call; later calls return the same static array.
 */
#include "model/grid_samples.h"

#include "model/simulation_state.h"

#include <cmath>

const std::array<GridSample, SampleCount>& GridSamples() {
    static const auto samples = [] {
        std::array<GridSample, SampleCount> result{};
        SimulationState walker;
        std::size_t i = 0;
        SweepSamplingGrid(walker, [&] {
            const Extended sine = Sin(walker.Angle);
            // at() throws should the sweep visit more than SampleCount angles.
            result.at(i++) = {walker.Angle, sine, ColumnOfAngle(walker.Angle), SplitExtended(sine)};
        });
        return result;
    }();
    return samples;
}
