#include "pattern/lamp_pattern.h"
#include "pattern/strip_color.h"
#include "pattern/white_pattern.h"
#include "plot/monochromatic_curve.h"
#include "session/session_internals.h"
#include "tests/plot_fixture.h"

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

} // namespace
