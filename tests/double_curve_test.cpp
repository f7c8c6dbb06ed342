// The double-precision curve evaluation: its bounds must hold against the extended Sin and
// IntensityFromPhases, or a curve point could be settled on the wrong double row.
#include "model/double_intensity.h"
#include "model/extended_pair.h"
#include "model/grid_samples.h"
#include "model/intensity.h"
#include "model/pair_intensity.h"
#include "pattern/strip_color.h"
#include "plot/curve_sample.h"
#include "plot/plot_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

void ExpectWithinBound(Extended x) {
    const auto s = DoubleSine(x);
    ASSERT_TRUE(s.has_value()) << static_cast<double>(x);
    EXPECT_LE(Abs(Extended(s->value) - Sin(x)), Extended(s->error)) << static_cast<double>(x);
}

TEST(DoubleSine, BoundHoldsAcrossCurvePhasesAndNextToMultiplesOfHalfPi) {
    std::mt19937_64 random(5);
    for (long double range : {1e-6L, 1.0L, 60.0L, 6000.0L}) {
        std::uniform_real_distribution<long double> argument(-range, range);
        for (int i = 0; i < 20000; ++i)
            ExpectWithinBound(argument(random));
    }
    // There the reduced argument is tiny and the reduction does all the work.
    constexpr long double HalfPi = 1.570796326794896619231321691639751442L;
    for (int k = -5200; k <= 5200; k += 13)
        for (long double nudge : {0.0L, 1e-19L, -1e-15L, 3e-10L})
            ExpectWithinBound(k * HalfPi + nudge);
}

TEST(DoubleSine, GivesNothingBeyondItsExactRange) {
    for (long double x : {2e4L, -1e300L, static_cast<long double>(NAN), static_cast<long double>(INFINITY)})
        EXPECT_FALSE(DoubleSine(x).has_value()) << static_cast<double>(x);
}

// |sin θ| at the curves' ends.
constexpr Extended LargestSine = 0.3616_ext;

struct Sample {
    SimulationState state;
    Extended sine;
};

// A random curve sample, aimed a hair beside a principal maximum (γ near kπ) when asked, with
// N = 1 among them (the single-slit overlays).
Sample RandomSample(std::mt19937& random, int trial, bool aimed) {
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> slits(1, 100), order(1, 18);
    Sample p;
    SimulationState& s = p.state;
    s.SlitCount = trial % 5 == 0 ? 1 : slits(random);
    s.SlitWidth = (2 + 198 * unit(random)) * 1e-7_ext;
    s.GratingConstant = (10 + 1990 * unit(random)) * 1e-8_ext;
    s.Wavelength = (390 + 350 * unit(random)) * 1e-9_ext;
    s.PeakIntensity = 360 * unit(random);
    p.sine = (unit(random) * 2 - 1) * LargestSine;
    if (aimed)
        p.sine = order(random) * s.Wavelength / s.GratingConstant + (unit(random) - 0.5) * 1e-12_ext;
    return p;
}

// Every other sample aimed, those within the curves' range of sin θ, with their phases set.
template <class Check> void ForEachSample(unsigned seed, int trials, Check check) {
    std::mt19937 random(seed);
    for (int trial = 0; trial < trials; ++trial) {
        const bool aimed = trial % 2 == 0;
        Sample p = RandomSample(random, trial, aimed);
        if (Abs(p.sine) > LargestSine)
            continue;
        ComputePhasesFromSine(p.state, p.sine);
        check(p, aimed);
    }
}

TEST(DoubleIntensityFromPhases, BoundHoldsAgainstTheFormula) {
    int settledNearMaxima = 0;
    ForEachSample(17, 20000, [&](Sample& p, bool aimed) {
        SimulationState& s = p.state;
        const auto fast = DoubleIntensityFromPhases(s);
        IntensityFromPhases(s);
        if (!fast)
            return;
        settledNearMaxima += aimed;
        EXPECT_LE(Abs(Extended(fast->value) - s.Intensity), Extended(fast->error))
            << "N = " << s.SlitCount << ", sin θ = " << static_cast<double>(p.sine);
    });
    // Near the maxima the phases are large and the denominator small: the bound must still be
    // formed there for the check above to mean something.
    EXPECT_GT(settledNearMaxima, 1000);
}

// Samples where the double value, taken as it is, would round to a different double row than
// the extended intensity: the extended row lies within the double evaluation's error of a
// midpoint between two doubles. Only the bound keeps such a sample from being settled; a missing
// or too small one draws it on the wrong row.
TEST(SampleRow, SamplesTheDoubleValueWouldMisplaceFallThroughToTheExactRow) {
    std::mt19937 random(23);
    int misplaced = 0;
    for (int trial = 0; trial < 2000000 && misplaced < 40; ++trial) {
        Sample p = RandomSample(random, trial, trial % 2 == 0);
        SimulationState& s = p.state;
        s.PeakIntensity = 360;
        if (Abs(p.sine) > LargestSine)
            continue;
        ComputePhasesFromSine(s, p.sine);
        const auto fast = DoubleIntensityFromPhases(s);
        IntensityFromPhases(s);
        const auto exactRow = static_cast<double>(RowOfIntensity(s.Intensity));
        if (!fast || static_cast<double>(ZeroIntensityRow) - fast->value == exactRow)
            continue;
        ++misplaced;
        const GridSample sample{0, p.sine, 1, SplitExtended(p.sine)};
        EXPECT_EQ(SampleRow(s, sample, false, {}), exactRow)
            << "N = " << s.SlitCount << ", sin θ = " << static_cast<double>(p.sine);
    }
    EXPECT_EQ(misplaced, 40);
}

} // namespace

#if !GITTER_X87_EXTENDED
// The formula on exact pairs: where it gives a value, the bits of the software type's Sin and
// of IntensityFromPhases, across the curves' samples, aimed at maxima and with one slit too; and
// it must give one nearly always, the bright samples included, or it is not worth its place.
TEST(PairIntensityFromPhases, GivesTheExtendedFormulasBitsAndNearlyAlways) {
    // Counted over the unaimed samples: the aimed ones put γ within 10⁻¹⁰ of a multiple of π,
    // closer than a curve's samples come, where the sines' reduction gives up by design.
    int sines = 0, sinesDecided = 0, samples = 0, samplesDecided = 0;
    auto expectSine = [&](Extended x, bool counted) {
        sines += counted;
        const auto got = ExtendedPairSin(SplitExtended(x));
        if (!got)
            return;
        sinesDecided += counted;
        const ExtendedPair expected = SplitExtended(Sin(x));
        EXPECT_TRUE(got->hi == expected.hi && got->lo == expected.lo) << static_cast<double>(x);
    };
    ForEachSample(31, 40000, [&](Sample& p, bool aimed) {
        SimulationState& s = p.state;
        const Extended nGamma = Extended(s.SlitCount) * s.GratingPhase;
        expectSine(s.SlitPhase, !aimed);
        expectSine(nGamma, !aimed);
        const PhasePairs phases{SplitExtended(s.SlitPhase), SplitExtended(s.GratingPhase),
                                SplitExtended(nGamma)};
        const auto got = PairIntensityFromPhases(phases, s.SlitCount, SplitExtended(s.PeakIntensity));
        IntensityFromPhases(s);
        samples += !aimed;
        if (!got)
            return;
        samplesDecided += !aimed;
        const ExtendedPair expected = SplitExtended(s.Intensity);
        EXPECT_TRUE(got->hi == expected.hi && got->lo == expected.lo)
            << "N = " << s.SlitCount << ", sin θ = " << static_cast<double>(p.sine);
    });
    EXPECT_GT(sinesDecided, sines - sines / 1000);
    EXPECT_GT(samplesDecided, samples - samples / 1000);
}
#endif

namespace {

// A sweep's state, aimed so that at grid sample `aim` the grating phase γ lies a hair beside a
// multiple of π (a principal maximum, where the formula is 0/0 to the first order) or the slit
// phase β beside one (a zero of the envelope). Slit counts include 1 and 2, and with the widest
// spacing and the most slits N·γ reaches the double sine's limit.
SimulationState AimedSweepState(std::mt19937& random, int trial, std::size_t aim) {
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> slits(3, 250), order(1, 40);
    SimulationState s;
    s.SlitCount = trial % 7 == 0 ? 1 : trial % 7 == 1 ? 2 : slits(random);
    s.Wavelength = (390 + 350 * unit(random)) * 1e-9_ext;
    s.SlitWidth = (2 + 198 * unit(random)) * 1e-7_ext;
    s.GratingConstant = (10 + 1990 * unit(random)) * 1e-8_ext;
    s.PeakIntensity = trial % 2 == 0 ? CurvePeakIntensity : Extended(360 * unit(random));
    const Extended sine = Abs(GridSamples()[aim].sine);
    const Extended nudge = 1 + Extended((unit(random) - 0.5) * 1e-13);
    if (trial % 3 == 0)
        s.GratingConstant = order(random) * s.Wavelength / sine * nudge;
    else if (trial % 3 == 1)
        s.SlitWidth = std::min(order(random), 10) * s.Wavelength / sine * nudge;
    return s;
}

// The sampler forms the phases from pairs and settles rows and strip colours in double; each
// must be what the extended formula gives, sample for sample.
TEST(CurveSampler, PhasesRowsAndStripColoursAreThoseOfTheExtendedFormula) {
    std::mt19937 random(41);
    std::uniform_int_distribution<std::size_t> column(0, SampleCount - 1);
    const auto& grid = GridSamples();
    for (int trial = 0; trial < 160; ++trial) {
        SimulationState s = AimedSweepState(random, trial, column(random));
        const WaveColor color = WavelengthToColor(s.Wavelength, LightSource::Monochromatic);
        const CurveSampler sampler(s, {nullptr, &color});
        const PhaseScales scales = PhaseScalesOf(s);
        SimulationState exact = s;
        for (const GridSample& sample : grid) {
            SCOPED_TRACE(testing::Message()
                         << "N = " << s.SlitCount << ", g = " << static_cast<double>(s.GratingConstant)
                         << ", b = " << static_cast<double>(s.SlitWidth) << ", column " << sample.column);
            ComputePhasesFromSine(exact, sample.sine);
            const Extended nGamma = Extended(s.SlitCount) * exact.GratingPhase;
            const auto beta = ExtendedProduct(sample.sinePair, SplitExtended(scales.slit));
            const auto gamma = ExtendedProduct(sample.sinePair, SplitExtended(scales.grating));
            if (beta && gamma) {
                EXPECT_EQ(beta->hi, SplitExtended(exact.SlitPhase).hi);
                EXPECT_EQ(beta->lo, SplitExtended(exact.SlitPhase).lo);
                const auto product = ExtendedProduct(static_cast<double>(s.SlitCount), *gamma);
                ASSERT_TRUE(product.has_value());
                EXPECT_EQ(product->hi, SplitExtended(nGamma).hi);
                EXPECT_EQ(product->lo, SplitExtended(nGamma).lo);
            }
            IntensityFromPhases(exact);
            TScreenColor got;
            EXPECT_EQ(sampler.row(s, sample, false, &got),
                      static_cast<double>(RowOfIntensity(exact.Intensity)));
            const TScreenColor expected = MonochromaticStripColor(color, exact.Intensity);
            EXPECT_TRUE(got.R == expected.R && got.G == expected.G && got.B == expected.B);
        }
    }
}

} // namespace
