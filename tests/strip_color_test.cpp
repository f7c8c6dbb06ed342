#include "pattern/lamp_pattern.h"
#include "pattern/strip_color.h"
#include "pattern/white_pattern.h"
#include "plot/monochromatic_curve.h"
#include "session/session_internals.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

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

// The strip routines as a session runs them, at the start-up positions.
struct Strip : testing::Test {
    Session session{WhitePicture()};
    ScreenColors& colors = SessionInternals{session}.Colors();
    RecordingObserver window{session};
    void SetUp() override { session.setObserver(&window); }

    void White(int slits) {
        ScrollPositions p;
        p.slitCount = slits;
        session.setControls(p, LightSource::White, false);
        SessionInternals{session}.ComputeWhitePattern();
    }
};

TEST_F(Strip, MonochromaticDefaults) {
    SessionInternals{session}.DrawMonochromaticCurve();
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
    SessionInternals{session}.ShowPattern(); // a painted strip, cleared when the computation starts
    window.log.clear();
    White(2);
    const std::vector<std::string>& seen = window.log;
    ASSERT_EQ(seen.size(), 1003u);
    EXPECT_EQ(seen[0], "shown");
    EXPECT_EQ(seen[1], "clear");
    EXPECT_EQ(seen[2], "1");
    EXPECT_EQ(seen[1001], "1000");
    EXPECT_EQ(seen.back(), "hidden");
    EXPECT_FALSE(session.visibility()[Changing::ProgressBar1]);
}

TEST_F(Strip, HydrogenLamp) {
    session.setControls({}, LightSource::Lamp1, false);
    SessionInternals{session}.ComputeLampPattern(1);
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
    const TScreenColor bright = WhiteStripColor({1e6_ext, 1e6_ext, 0}, 2);
    EXPECT_EQ(bright.R, 255);
    EXPECT_EQ(bright.B, 0);
    const TScreenColor lamp = LampStripColor({0, 1e6_ext, 0}, 100);
    EXPECT_EQ(lamp.G, 255);
    EXPECT_EQ(lamp.R, 0);
}

// The strip colour settled in double for an intensity known only within [low, high]: where it
// gives a colour, every extended intensity of the interval must give that colour. Intervals are
// random, and aimed at the intensities where a component's power crosses a half, where a colour
// changes: there only a sound margin keeps the wrong side from being settled.
TEST(SettledMonochromaticStripColor, EveryIntensityOfTheIntervalGivesTheSettledColour) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> component(0, 255), level(0, 255);
    int settled = 0, aimedSettled = 0;
    for (int trial = 0; trial < 40000; ++trial) {
        const WaveColor c{component(random), trial % 5 == 0 ? 0 : component(random), component(random)};
        const MonochromaticStripWeights w = MonochromaticStripWeightsOf(c);
        double centre = 360 * unit(random) * unit(random);
        const bool aimed = trial % 2 == 0 && c.WaveRed > 0;
        if (aimed) // beside the red power n + ½: (w·0.112·I)^0.6 = n + ½
            centre = std::pow(level(random) + 0.5, 1 / 0.6) / (c.WaveRed * 0.112) *
                     (1 + (unit(random) - 0.5) * std::pow(10.0, -8 - 6 * unit(random)));
        const double width = centre * std::pow(10.0, -6 - 10 * unit(random));
        const double low = centre - width * unit(random);
        const double high = centre + width * unit(random);
        const auto colour = SettledMonochromaticStripColor(w, low, high);
        if (!colour)
            continue;
        ++settled;
        aimedSettled += aimed;
        const Extended lowExt = std::max(low, 0.0), highExt = high;
        for (int k = 0; k <= 8; ++k) {
            const Extended i = lowExt + (highExt - lowExt) * Extended(k) / 8;
            const TScreenColor expected = MonochromaticStripColor(c, i);
            EXPECT_TRUE(expected.R == colour->R && expected.G == colour->G && expected.B == colour->B)
                << "I = " << static_cast<double>(i) << " in [" << low << ", " << high << "]";
        }
    }
    // Both kinds must be settled often for the checks above to mean something.
    EXPECT_GT(settled, 20000);
    EXPECT_GT(aimedSettled, 2000);
}

} // namespace
