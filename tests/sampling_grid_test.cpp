#include "model/sampling_grid.h"
#include "model/simulation_state.h"
#include "plot/curve_sweep.h"
#include "tests/same_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(SamplingGrid, SweepVisitsColumnsZeroTo999Once) {
    SimulationState s;
    std::vector<int> columns;
    SweepSamplingGrid(s, [&] { columns.push_back(ColumnOfAngle(s.Angle)); });
    ASSERT_EQ(columns.size(), 1000u);
    for (int j = 0; j < 1000; ++j)
        ASSERT_EQ(columns[j], j) << "sample " << j;
    // The loop stops after the last sample, with the angle past the limit.
    EXPECT_GT(s.Angle, SampleLimit);
}

TEST(SamplingGrid, CentreSampleIsNotZero) {
    SimulationState s;
    int j = 0;
    Extended centre = 0;
    SweepSamplingGrid(s, [&] {
        if (j++ == 500)
            centre = s.Angle;
    });
    EXPECT_NEAR(static_cast<double>(centre), 1.27e-5, 0.01e-5);
}

TEST(SamplingGrid, DegreesOfColumn) {
    struct {
        int column;
        double degrees;
    } const cases[] = {{500, 0.0}, {618, 5.0}, {0, -21.20}, {999, 21.16}, {382, -5.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(DegreesOfColumn(c.column)), c.degrees, 0.005) << c.column;
}

TEST(SamplingGrid, ColumnRoundsHalfToEven) {
    // θ · 1351.35 = ±0.5 exactly lies on a tie: both go to 0, i.e. the centre column.
    EXPECT_EQ(ColumnOfAngle(0.5_ext / PixelsPerRadian), 500);
    EXPECT_EQ(ColumnOfAngle(SampleStart), 0);
}

// The curves walk the table instead of accumulating the angle: the state must see the same
// angles, to the last bit, and be left where the accumulating sweep leaves it.
TEST(SamplingGrid, TabledSweepSetsTheAccumulatedAnglesAndEndsPastTheLimit) {
    SimulationState accumulated, tabled;
    std::vector<Extended> angles;
    SweepSamplingGrid(accumulated, [&] { angles.push_back(accumulated.Angle); });
    std::size_t j = 0;
    int lastSeen = 0;
    SweepGridSamples(tabled, [&](const GridSample& sample, bool last) {
        ASSERT_LT(j, angles.size());
        EXPECT_TRUE(SameBits(tabled.Angle, angles[j])) << "sample " << j;
        EXPECT_TRUE(SameBits(sample.angle, angles[j])) << "sample " << j;
        lastSeen += last;
        EXPECT_EQ(last, j + 1 == angles.size());
        ++j;
    });
    EXPECT_EQ(j, angles.size());
    EXPECT_EQ(lastSeen, 1);
    EXPECT_TRUE(SameBits(tabled.Angle, accumulated.Angle));
}

} // namespace
