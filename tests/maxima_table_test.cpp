#include "model/intensity.h"
#include "model/maxima_table.h"
#include "model/sampling_grid.h"
#include "model/scroll_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<int> MarkedColumns(const MaximaTable& t) {
    std::vector<int> marked;
    for (int x = 0; x < MaximaTableSize; ++x)
        if (t[x].Marked == 1)
            marked.push_back(x);
    return marked;
}

struct MarksCase {
    const char* why;
    ScrollPositions positions;
    std::vector<int> columns;
};

TEST(MaximaTable, MarkedColumns) {
    const MarksCase cases[] = {
        {"defaults: orders 1-3 inside, order 4 past the edge on the clamped columns",
         {},
         {0, 129, 254, 378, 622, 746, 871, 1000}},
        {"g = 0.1 µm is below every wavelength: no order at all", {10, 10, 633, 2}, {}},
    };
    for (const MarksCase& c : cases) {
        SCOPED_TRACE(c.why);
        SimulationState s;
        SetParametersFromScrollBars(s, c.positions);
        MaximaTable t;
        MarkPrincipalMaxima(t, s);
        EXPECT_EQ(MarkedColumns(t), c.columns);
    }
}

TEST(MaximaTable, NineteenOrdersAtTwentyMicrometresAndViolet) {
    SimulationState s;
    SetParametersFromScrollBars(s, {2000, 10, 390, 2});
    MaximaTable t;
    MarkPrincipalMaxima(t, s);
    const std::vector<int> marked = MarkedColumns(t);
    ASSERT_EQ(marked.size(), 38u);
    EXPECT_EQ(marked.front(), 0);
    EXPECT_EQ(marked.back(), 1000);
    // The 19th order is the first at or past 0.37 rad: sin θ = 19 · 0.0195.
    EXPECT_NEAR(static_cast<double>(t[0].Angle), std::asin(19 * 0.0195), 1e-12);
    EXPECT_GE(t[1000].Angle, 0.37_ext);
    // Both sides of an order carry the same positive angle.
    EXPECT_EQ(t[marked[1]].Angle, t[marked[marked.size() - 2]].Angle);
}

TEST(MaximaTable, RemarkingClearsThePreviousWavelength) {
    SimulationState s;
    SetParametersFromScrollBars(s, {});
    MaximaTable t;
    MarkPrincipalMaxima(t, s);
    s.GratingConstant = 0.1e-6_ext;
    MarkPrincipalMaxima(t, s);
    EXPECT_TRUE(MarkedColumns(t).empty());
    EXPECT_EQ(t[378].Angle, 1e-6_ext); // the cleared state
}

// Curve heights y = 369 − I with I₀ = 360 for the defaults, by the rule every main curve
// uses (envelope at marked columns). Tolerance: half a unit of the last decimal given.
struct HeightCase {
    int slits;
    int column;
    double height;
    double tolerance;
};

TEST(SampleRule, CurveHeightsWithDefaults) {
    const HeightCase cases[] = {
        {2, 500, 9.00007, 5e-6}, {1, 500, 9.0, 5e-2},    {10, 500, 9.0023, 5e-5}, // centre
        {2, 378, 32.53, 5e-3},   {1, 378, 32.53, 5e-3},  {10, 378, 32.53, 5e-3},  // first order: envelope
        {2, 622, 32.53, 5e-3},   {10, 622, 32.53, 5e-3},                          //   on both sides
        {2, 400, 126.18, 5e-3},  {1, 400, 24.86, 5e-3},  {10, 400, 365.83, 5e-3}, // between orders
        {2, 999, 262.26, 5e-3},  {1, 999, 262.18, 5e-3}, {10, 999, 264.72, 5e-3}, // right edge
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "N = " << c.slits << ", column " << c.column);
        SimulationState s;
        SetParametersFromScrollBars(s, {700, 10, 633, c.slits});
        s.PeakIntensity = 360;
        MaximaTable t;
        MarkPrincipalMaxima(t, s);
        bool seen = false;
        SweepSamplingGrid(s, [&] {
            if (SampleWithMaxima(s, t) == c.column) {
                seen = true;
                EXPECT_NEAR(static_cast<double>(369 - s.Intensity), c.height, c.tolerance);
            }
        });
        EXPECT_TRUE(seen);
    }
}

TEST(SampleRule, MarkedColumnTakesTheEnvelopeAtTheExactMaximum) {
    // 100 slits at g = 20 µm: the principal maxima are narrower than one sample step, so the
    // plain formula at the sample nearest the first order misses it almost completely.
    SimulationState s;
    SetParametersFromScrollBars(s, {2000, 10, 633, 100});
    s.PeakIntensity = 360;
    MaximaTable t;
    MarkPrincipalMaxima(t, s);
    const int column =
        500 - static_cast<int>(Round(std::asin(633.0 / 20000) * static_cast<double>(PixelsPerRadian)));
    ASSERT_EQ(t[column].Marked, 1);
    s.Angle = (column - 500) / PixelsPerRadian;
    ASSERT_EQ(SampleWithMaxima(s, t), column);
    const Extended slitPhase = s.SlitPhase, marked = s.Intensity;

    SimulationState envelope = s;
    EnvelopeAt(envelope, t[column].Angle);
    EXPECT_EQ(marked, envelope.Intensity);
    IntensityAt(s);                    // the plain formula at the sample itself
    EXPECT_EQ(s.SlitPhase, slitPhase); // the phases are the sample's either way
    EXPECT_GT(marked, 300);
    EXPECT_LT(s.Intensity, marked / 2);
}

} // namespace
