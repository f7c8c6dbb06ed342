// The program's strips against the straightforward extended-precision evaluation, entry by
// entry: for every slit count at the start-up values, the corners of the grating constant,
// slit width and slit count, and a seeded random sample of scroll positions; white light and
// all six lamps. The fast sums settle most columns in double precision, so a bound that is
// too tight, or a column settled on the wrong side of a rounding boundary, shows up here.
#include "model/line_table.h"
#include "model/scroll_parameters.h"
#include "pattern/lamp_pattern.h"
#include "pattern/spectrum_colors.h"
#include "pattern/white_pattern.h"
#include "session/session_internals.h"
#include "tests/reference/reference_patterns.h"
#include "tests/same_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ios>
#include <limits>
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

void ExpectSameStrip(Session& program, const Strips& reference, const ScrollPositions& p,
                     const char* source) {
    SCOPED_TRACE(testing::Message() << source << " at g = " << p.gratingConstant << ", b = " << p.slitWidth
                                    << ", N = " << p.slitCount);
    for (int x = 0; x < ScreenColorCount; ++x) {
        const TScreenColor &a = SessionInternals{program}.Colors()[x], &e = reference.colors[x];
        ASSERT_TRUE(a.R == e.R && a.G == e.G && a.B == e.B)
            << "column " << x << ": (" << a.R << "," << a.G << "," << a.B << ") instead of (" << e.R << ","
            << e.G << "," << e.B << ")";
    }
    // The working fields are left as the sweep leaves them, to the last bit.
    const SimulationState &a = SessionInternals{program}.State(), &e = reference.state;
    for (auto field :
         {&SimulationState::Angle, &SimulationState::Wavelength, &SimulationState::PeakIntensity,
          &SimulationState::SlitPhase, &SimulationState::GratingPhase, &SimulationState::Intensity})
        EXPECT_TRUE(SameBits(a.*field, e.*field)) << std::hexfloat << a.*field << " instead of " << e.*field;
}

// The program's strips as its session computes them, against the straightforward evaluation.
void ExpectSameStrips(const std::vector<ScrollPositions>& sets) {
    Session tables{PlotPicture()};
    const LineTable& lines = SessionInternals{tables}.Lines();
    for (const ScrollPositions& p : sets) {
        Session program{PlotPicture(PlotWidth, PlotHeight, {255, 255, 255})};
        Strips reference;
        SessionInternals{program}.Colors().fill(
            {7, 7, 7}); // entries a strip never writes must stay untouched
        reference.colors.fill({7, 7, 7});
        program.setControls(p, LightSource::White, false);
        SessionInternals{program}.ComputeWhitePattern();
        ReferenceWhitePattern(reference.state, reference.colors, p, [](int) {});
        ExpectSameStrip(program, reference, p, "white light");
        for (int lamp = 1; lamp <= LampCount; ++lamp) {
            program.setControls(p, LampSource(lamp), false);
            SessionInternals{program}.ComputeLampPattern(lamp);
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

// The comparison of the working fields above: every value bit counts, the padding behind the
// x87 format's ten bytes does not.
TEST(SameBits, ComparesEveryValueBitAndNoPadding) {
    const long double one = 1, nextAfterOne = std::nextafter(one, 2.0L);
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const struct {
        long double a, b;
        bool same;
        const char* why;
    } cases[] = {
        {one, 1.0L, true, "the same value"},
        {one, nextAfterOne, false, "one unit in the last place apart"},
        {0.0L, -0.0L, false, "the signs of zero differ, == holds"},
        {nan, nan, true, "the same NaN, == fails"},
        {nan, -nan, false, "NaNs of opposite sign"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameBits(c.a, c.b), c.same) << c.why;

    // The same value in two objects whose bytes behind the value differ.
    alignas(long double) unsigned char zeros[sizeof(long double)] = {}, ones[sizeof(long double)];
    std::memset(ones, 0xff, sizeof ones);
    std::memcpy(zeros, &nextAfterOne, LongDoubleValueBytes);
    std::memcpy(ones, &nextAfterOne, LongDoubleValueBytes);
    long double x, y;
    std::memcpy(&x, zeros, sizeof x);
    std::memcpy(&y, ones, sizeof y);
    EXPECT_TRUE(SameBits(x, y));
}

// The reference takes the white-light colours from the program's table; the table must be the
// colour ramp itself.
TEST(StripIdentity, SpectrumTableIsTheColourRamp) {
    const SpectrumColors& table = WhiteSpectrumColors();
    for (int n = WhiteFirstNanometre; n <= WhiteLastNanometre; ++n) {
        const WaveColor e = WavelengthToColor(n * 1e-9_ext, LightSource::White),
                        &a = table[n - WhiteFirstNanometre];
        EXPECT_TRUE(a.WaveRed == e.WaveRed && a.WaveGreen == e.WaveGreen && a.WaveBlue == e.WaveBlue)
            << n << " nm";
    }
}

} // namespace
