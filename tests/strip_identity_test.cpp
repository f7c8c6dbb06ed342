// The program's strips against the straightforward extended-precision evaluation, entry by
// entry: for every slit count at the start-up values, the corners of the grating constant,
// slit width and slit count, and a seeded random sample of scroll positions; white light and
// all six lamps. The fast sums settle most columns in double precision, so a bound that is
// too tight, or a column settled on the wrong side of a rounding boundary, shows up here.
#include "pattern/lamp_pattern.h"
#include "model/line_table.h"
#include "tests/reference/reference_patterns.h"
#include "model/scroll_parameters.h"
#include "pattern/spectrum_colors.h"
#include "pattern/white_pattern.h"
#include "session/session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr unsigned RandomSeed = 20261215;
constexpr int RandomSetsPerShard = 50;

std::vector<ScrollPositions> AllSlitCountsAtDefaults(int first, int last) {
    std::vector<ScrollPositions> sets;
    for (int n = first; n <= last; ++n) {
        ScrollPositions p;
        p.slitCount = n;
        sets.push_back(p);
    }
    return sets;
}

// The extremes of each bar: g 0.1 / 20 µm, b 0.2 / 20 µm, N 1 / 100.
std::vector<ScrollPositions> Corners() {
    std::vector<ScrollPositions> sets;
    for (int g : {10, 2000})
        for (int b : {2, 200})
            for (int n : {1, 100}) {
                ScrollPositions p;
                p.gratingConstant = g;
                p.slitWidth = b;
                p.slitCount = n;
                sets.push_back(p);
            }
    return sets;
}

// Shard k of the random sample; each shard draws from its own seeded generator.
std::vector<ScrollPositions> RandomSets(unsigned shard) {
    std::mt19937 random(RandomSeed + shard);
    std::uniform_int_distribution<int> g(10, 2000), b(2, 200), n(1, 100);
    std::vector<ScrollPositions> sets;
    for (int i = 0; i < RandomSetsPerShard; ++i) {
        ScrollPositions p;
        p.gratingConstant = g(random);
        p.slitWidth = b(random);
        p.slitCount = n(random);
        sets.push_back(p);
    }
    return sets;
}

struct Strips {
    SimulationState state;
    ScreenColors colors{};
};

void ExpectSameStrip(const Session& program, const Strips& reference, const ScrollPositions& p,
                     const char* source) {
    SCOPED_TRACE(testing::Message() << source << " at g = " << p.gratingConstant << ", b = " << p.slitWidth
                                    << ", N = " << p.slitCount);
    for (int x = 0; x < ScreenColorCount; ++x) {
        const TScreenColor &a = program.Colors[x], &e = reference.colors[x];
        ASSERT_TRUE(a.R == e.R && a.G == e.G && a.B == e.B)
            << "column " << x << ": (" << a.R << "," << a.G << "," << a.B << ") instead of (" << e.R << ","
            << e.G << "," << e.B << ")";
    }
    // The working fields are left as the sweep leaves them, to the last bit.
    const SimulationState &a = program.State, &e = reference.state;
    for (auto field :
         {&SimulationState::Angle, &SimulationState::Wavelength, &SimulationState::PeakIntensity,
          &SimulationState::SlitPhase, &SimulationState::GratingPhase, &SimulationState::Intensity})
        EXPECT_EQ(std::memcmp(&(a.*field), &(e.*field), 10), 0);
}

// The program's strips as its session computes them, against the straightforward evaluation.
void ExpectSameStrips(const std::vector<ScrollPositions>& sets) {
    const Session tables{PlotPicture()};
    const LineTable& lines = tables.Lines;
    for (const ScrollPositions& p : sets) {
        Session program{PlotPicture(PlotWidth, PlotHeight, {255, 255, 255})};
        Strips reference;
        program.Colors.fill({7, 7, 7}); // entries a strip never writes must stay untouched
        reference.colors.fill({7, 7, 7});
        program.setControls(p, LightSource::White, false);
        program.ComputeWhitePattern();
        ReferenceWhitePattern(reference.state, reference.colors, p, [](int) {});
        ExpectSameStrip(program, reference, p, "white light");
        for (int lamp = 1; lamp <= LampCount; ++lamp) {
            program.setControls(p, LampSource(lamp), false);
            program.ComputeLampPattern(lamp);
            ReferenceLampPattern(lamp, lines, reference.state, reference.colors, p);
            ExpectSameStrip(program, reference, p, LampName(lamp));
        }
        if (testing::Test::HasFailure())
            return;
    }
}

TEST(StripIdentity, SlitCounts1To50AtDefaults) {
    ExpectSameStrips(AllSlitCountsAtDefaults(1, 50));
}
TEST(StripIdentity, SlitCounts51To100AtDefaults) {
    ExpectSameStrips(AllSlitCountsAtDefaults(51, 100));
}
TEST(StripIdentity, Corners) {
    ExpectSameStrips(Corners());
}
TEST(StripIdentity, RandomShard0) {
    ExpectSameStrips(RandomSets(0));
}
TEST(StripIdentity, RandomShard1) {
    ExpectSameStrips(RandomSets(1));
}
TEST(StripIdentity, RandomShard2) {
    ExpectSameStrips(RandomSets(2));
}
TEST(StripIdentity, RandomShard3) {
    ExpectSameStrips(RandomSets(3));
}

// The reference takes the white-light colours from the program's table; the table must be the
// colour ramp itself.
TEST(StripIdentity, SpectrumTableIsTheColourRamp) {
    const SpectrumColors& table = WhiteSpectrumColors();
    for (int n = WhiteFirstNanometre; n <= WhiteLastNanometre; ++n) {
        const WaveColor e = WavelengthToColor(n * 1e-9L, LightSource::White),
                        &a = table[n - WhiteFirstNanometre];
        EXPECT_TRUE(a.WaveRed == e.WaveRed && a.WaveGreen == e.WaveGreen && a.WaveBlue == e.WaveBlue)
            << n << " nm";
    }
}

} // namespace
