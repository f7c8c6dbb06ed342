#include "lamp_pattern.h"
#include "monochromatic_curve.h"
#include "plot_fixture.h"
#include "recording_calls.h"
#include "strip_color.h"
#include "white_pattern.h"

#include <gtest/gtest.h>

namespace {

struct ColumnColor {
    int column;
    TScreenColor color;
};

void ExpectColumns(const ScreenColors& colors, std::initializer_list<ColumnColor> expected) {
    for (const ColumnColor& e : expected) {
        SCOPED_TRACE(testing::Message() << "column " << e.column);
        EXPECT_EQ(colors[e.column].R, e.color.R);
        EXPECT_EQ(colors[e.column].G, e.color.G);
        EXPECT_EQ(colors[e.column].B, e.color.B);
    }
}

struct Strip : testing::Test {
    SimulationState state;
    ScreenColors colors{};
    LineTable lines;
    RecordingWindow window{state, {}, {}};
    void SetUp() override { InitLineTable(lines); }

    void White(int slits) {
        window.positions.slitCount = slits;
        ComputeWhitePattern(state, colors, {window.calls().readParameters, [](bool) {}, [](int) {}});
    }
};

TEST_F(Strip, MonochromaticDefaults) {
    MaximaTable maxima;
    PlotBitmap plot = WhitePlot();
    DrawMonochromaticCurve(state, maxima, plot, colors, false, CurveVariant::Full, window.calls());
    ExpectColumns(colors,
                  {{500, {255, 93, 0}}, {400, {202, 73, 0}}, {600, {202, 73, 0}}, {622, {245, 89, 0}}});
}

TEST_F(Strip, WhiteLight) {
    White(2);
    ExpectColumns(colors, {{500, {255, 255, 255}}, {550, {119, 44, 65}}});
    White(5);
    ExpectColumns(colors, {{550, {40, 59, 32}}});
}

TEST_F(Strip, WhiteLightReportsProgressAroundTheSweep) {
    std::vector<int> seen;
    ComputeWhitePattern(state, colors,
                        {window.calls().readParameters,
                         [&](bool visible) { seen.push_back(visible ? -1 : -2); },
                         [&](int position) { seen.push_back(position); }});
    ASSERT_EQ(seen.size(), 1002u);
    EXPECT_EQ(seen.front(), -1);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[1000], 1000);
    EXPECT_EQ(seen.back(), -2);
    EXPECT_EQ(window.log, (std::vector<std::string>{"read+clear"}));
}

TEST_F(Strip, HydrogenLamp) {
    ComputeLampPattern(1, lines, state, colors, window.calls().readParameters);
    ExpectColumns(colors, {{500, {141, 101, 178}}, {627, {122, 30, 35}}});
    EXPECT_EQ(colors[1000].R, 0);
}

TEST(StripBrightness, FactorGrowsWithSlitCountAndTiesGoToEven) {
    struct {
        int slits;
        std::int64_t white, lamp;
    } const cases[] = {
        {2, 103, 93},   {10, 153, 103}, {5, 121, 96}, // lamp: 0.5 + 5 + 91 = 96.5, a tie
        {15, 187, 110},                               // lamp: 4.5 + 15 + 91 = 110.5, a tie
        {25, 262, 128},                               // lamp: 12.5 + 25 + 91 = 128.5, a tie
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WhiteBrightnessFactor(c.slits), c.white) << c.slits;
        EXPECT_EQ(LampBrightnessFactor(c.slits), c.lamp) << c.slits;
    }
}

TEST(StripBrightness, SpectrumSumsAreClampedAndDarkStaysBlack) {
    const TScreenColor bright = WhiteStripColor({1e6L, 1e6L, 0}, 2);
    EXPECT_EQ(bright.R, 255);
    EXPECT_EQ(bright.B, 0);
    const TScreenColor lamp = LampStripColor({0, 1e6L, 0}, 100);
    EXPECT_EQ(lamp.G, 255);
    EXPECT_EQ(lamp.R, 0);
}

} // namespace
