// The two pieces that let the strip sums run in double precision without changing a colour:
// the error bound of the double sum, and the decision whether a component is settled.
#include "model/intensity.h"
#include "model/line_table.h"
#include "model/sampling_grid.h"
#include "model/scroll_parameters.h"
#include "pattern/certain_component.h"
#include "pattern/fast_spectrum_sum.h"
#include "pattern/spectrum_strip.h"
#include "pattern/white_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace {

struct ComponentCase {
    const char* why;
    double sum, error;
    std::optional<std::int32_t> expected;
};

// Lamp rule at N = 1: component = Round((92 · S / 40)^0.7); S = 40/92 · x^(1/0.7) gives x.
double SumFor(double component) {
    return 40.0 / 92.0 * std::pow(component, 1 / 0.7);
}

TEST(CertainComponent, SettlesOnlyWhatTheWholeIntervalAgreesOn) {
    const SpectrumStripRule rule = LampStripRule(1);
    ASSERT_EQ(rule.factor, 92);
    const ComponentCase cases[] = {
        {"well inside one integer", SumFor(100.2), 1e-9, 100},
        {"exact sum just below a half", SumFor(100.5) * (1 - 1e-9), 0, 100},
        {"interval reaching across the half", SumFor(100.5) * (1 - 1e-9), SumFor(100.5) * 1e-8, std::nullopt},
        {"pow against powl within the slack", SumFor(100.5), 0, std::nullopt},
        {"dark column", 0, 1e-12, 0},
        {"interval reaching below zero", 1e-20, 1e-3, 0},
        {"saturated far beyond 255", SumFor(400), 1, 255},
        {"straddling 255.5 still clamps to 255", SumFor(255.5), SumFor(255.5) * 1e-6, 255},
        {"straddling 254.5", SumFor(254.5), SumFor(254.5) * 1e-6, std::nullopt},
        {"non-finite bound (0/0 at θ = 0)", 1, NAN, std::nullopt},
        {"infinite sum", INFINITY, 0, std::nullopt},
    };
    for (const ComponentCase& c : cases)
        EXPECT_EQ(CertainComponent(c.sum, c.error, rule), c.expected) << c.why;
}

// The bound must hold where it is hardest: γ within a hair of a principal maximum kπ, where
// sin(Nγ) and sin γ both vanish and the double phases have lost their relative precision. The
// aimed line alone (summed by itself) and with two more (summed as a pair and one alone).
TEST(FastSpectrumSums, BoundHoldsNearPrincipalMaximaAndElsewhere) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> theta(-0.37, 0.37), offset(-1e-7, 1e-7), unit(0, 1);
    std::uniform_int_distribution<int> slits(1, 100), order(1, 18);
    int nearMaximum = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const int n = slits(random);
        const Extended b = (2 + 198 * unit(random)) * 1e-7_ext, g = (10 + 1990 * unit(random)) * 1e-8_ext;
        const Extended lambdas[] = {(390 + 350 * unit(random)) * 1e-9_ext,
                                    (390 + 350 * unit(random)) * 1e-9_ext,
                                    (390 + 350 * unit(random)) * 1e-9_ext};
        Extended angle = theta(random);
        if (trial % 2 == 0) { // aim at order k of the first line: sin θ = kλ/g, nudged
            const Extended sine = order(random) * lambdas[0] / g;
            if (sine > 0.36_ext)
                continue;
            angle = Atan2(sine, Sqrt(1 - sine * sine)) + offset(random) * unit(random) * unit(random);
            ++nearMaximum;
        }
        std::vector<FastLine> lines;
        std::vector<Extended> exact; // the sums of the first 1, 2, 3 lines
        for (const Extended lambda : lambdas) {
            lines.push_back(
                {static_cast<double>(Pi * b / lambda), static_cast<double>(Pi * g / lambda), 1, 1, 1, 1});
            SimulationState s;
            s.SlitWidth = b;
            s.GratingConstant = g;
            s.Wavelength = lambda;
            s.SlitCount = n;
            s.PeakIntensity = 1;
            s.Angle = angle;
            IntensityAt(s);
            exact.push_back((exact.empty() ? 0 : exact.back()) + s.Intensity);
        }
        const double sine = static_cast<double>(Sin(angle));
        for (const std::size_t count : {1, 3}) {
            const FastSums fast = FastSpectrumSums(sine, n, FastLineSet(lines.data(), count));
            EXPECT_LE(std::fabs(fast.red - static_cast<double>(exact[count - 1])), fast.error)
                << count << " lines, N = " << n << ", b = " << static_cast<double>(b)
                << ", g = " << static_cast<double>(g) << ", λ = " << static_cast<double>(lambdas[0]) << ", "
                << static_cast<double>(lambdas[1]) << ", " << static_cast<double>(lambdas[2])
                << ", θ = " << static_cast<double>(angle);
        }
    }
    EXPECT_GT(nearMaximum, 500);
}

// The lines of a lamp as the strip sums them.
std::vector<StripLine> LampLines(int lamp) {
    LineTable table;
    InitLineTable(table);
    std::vector<StripLine> lines;
    for (int j = 1; j <= table.lineCount(lamp); ++j) {
        const TSpectralLine& l = table.at(lamp, j);
        lines.push_back({l.Wavelength, l.Weight, WavelengthToColor(l.Wavelength, LightSource::Lamp1)});
    }
    return lines;
}

SimulationState StartUpState() {
    SimulationState s;
    SetParametersFromScrollBars(s, ScrollPositions{});
    s.PeakIntensity = 1;
    return s;
}

// The strip is shared with a helper thread, but progress is reported on the calling thread,
// once for every sample and in order.
TEST(SpectrumStrip, ProgressRunsOnTheCallingThreadInOrder) {
    SimulationState s = StartUpState();
    ScreenColors colors{};
    std::vector<int> reported;
    bool otherThread = false;
    const std::thread::id caller = std::this_thread::get_id();
    ComputeSpectrumStrip(s, LampLines(3), LampStripRule(s.SlitCount), colors, [&](int k) {
        reported.push_back(k);
        otherThread |= std::this_thread::get_id() != caller;
    });
    std::vector<int> expected(SampleCount);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(reported, expected);
    EXPECT_FALSE(otherThread);
}

// An exception from the progress callback leaves the strip computation like any other, with
// the helper thread stopped and joined: a thread still running at that point would end the
// program.
TEST(SpectrumStrip, ExceptionFromProgressReachesTheCaller) {
    struct Cancelled {};
    for (int cancelAt : {1, 500, SampleCount}) {
        SimulationState s = StartUpState();
        ScreenColors colors{};
        int calls = 0;
        auto progress = [&](int k) {
            ++calls;
            if (k == cancelAt)
                throw Cancelled{};
        };
        EXPECT_THROW(ComputeSpectrumStrip(s, LampLines(2), LampStripRule(s.SlitCount), colors, progress),
                     Cancelled)
            << "cancelled at " << cancelAt;
        EXPECT_EQ(calls, cancelAt);
    }
}

// A column whose component lies on a rounding boundary (placed there by the choice of the
// divisor) cannot be settled in double precision: it is evaluated in extended precision and
// gets the exact component.
TEST(SpectrumStrip, ColumnOnARoundingBoundaryIsEvaluatedInExtendedPrecision) {
    const std::vector<StripLine> lines = LampLines(2);
    SimulationState s = StartUpState();

    // The red sum of column 500 (sample 500), in extended precision.
    SimulationState probe = s;
    probe.Angle = SampleStart;
    for (int i = 0; i < 500; ++i)
        probe.Angle = probe.Angle + SampleStep;
    ASSERT_EQ(ColumnOfAngle(probe.Angle), 500);
    SpectrumSum sum;
    for (const StripLine& line : lines) {
        probe.Wavelength = line.wavelength;
        IntensityAt(probe);
        probe.Intensity = probe.Intensity * line.weight;
        sum.R += line.color.WaveRed * probe.Intensity;
        sum.B += line.color.WaveBlue * probe.Intensity;
        sum.G += line.color.WaveGreen * probe.Intensity;
    }
    ASSERT_GT(sum.R, 0);
    const SpectrumStripRule rule{1, sum.R / Pow(100.5_ext, 1 / 0.6_ext), 0.6_ext};

    ScreenColors colors{};
    const int exact = ComputeSpectrumStrip(s, lines, rule, colors, [](int) {});
    EXPECT_GE(exact, 1);
    const TScreenColor expected = SpectrumStripColor(sum, rule);
    EXPECT_EQ(colors[500].R, expected.R);
    EXPECT_EQ(colors[500].G, expected.G);
    EXPECT_EQ(colors[500].B, expected.B);
}

// The page splits the strip between workers that share no memory, each computing a share of
// the samples into colours of its own. Merged, the shares are the strip computed whole, column
// for column (a column a share did not compute, marked with a colour no computation gives, must
// not leak in), and each share reports its own samples, in order.
TEST(SpectrumStrip, SharesMergeIntoTheWholeStrip) {
    SimulationState start = StartUpState();
    start.SlitCount = 7;
    const TScreenColor unset{-1, -1, -1};
    ScreenColors whole;
    whole.fill(unset);
    SimulationState s = start;
    ComputeWhiteStripColors(s, whole, [](int) {});
    for (int count : {2, 3}) {
        std::vector<ScreenColors> shares(count);
        std::vector<const ScreenColors*> parts;
        int samples = 0;
        for (int k = 0; k < count; ++k) {
            shares[k].fill(k == 0 ? unset : TScreenColor{-2, -2, -2});
            std::vector<int> reported;
            SimulationState own = start;
            ComputeWhiteStripColors(own, shares[k], [&](int i) { reported.push_back(i); }, {k, count});
            std::vector<int> expected(SamplesInShare({k, count}));
            std::iota(expected.begin(), expected.end(), 1);
            EXPECT_EQ(reported, expected) << "share " << k << " of " << count;
            samples += SamplesInShare({k, count});
            parts.push_back(&shares[k]);
        }
        EXPECT_EQ(samples, SampleCount);
        ScreenColors merged;
        MergeStripShares(parts, merged);
        for (int x = 0; x < ScreenColorCount; ++x)
            EXPECT_TRUE(merged[x].R == whole[x].R && merged[x].G == whole[x].G && merged[x].B == whole[x].B)
                << "column " << x << " of " << count << " shares";
    }
}

} // namespace
