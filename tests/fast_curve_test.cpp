// The faster sine of the curve samples and the intensity built on it: their bounds must hold
// against the library's sinl and IntensityFromPhases wherever a curve can take them, or a
// curve point could be settled on the wrong double.
#include "model/extended_sine.h"
#include "model/intensity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

void ExpectWithinBound(Extended x) {
    const auto s = ExtendedSine(x);
    ASSERT_TRUE(s.has_value()) << static_cast<double>(x);
    EXPECT_LE(Abs(s->value - Sin(x)), s->error) << static_cast<double>(x);
}

TEST(ExtendedSine, BoundHoldsAcrossTheRangeOfCurvePhases) {
    const Extended cases[] = {0,  1e-300_ext, -1e-9_ext,    0.5_ext, 0.78539816_ext, -2.5_ext,
                              10, 58.3_ext,   -1000.25_ext, 5900,    -5900};
    for (Extended x : cases)
        ExpectWithinBound(x);
    std::mt19937_64 random(3);
    for (long double range : {1.0L, 60.0L, 6000.0L}) {
        std::uniform_real_distribution<long double> argument(-range, range);
        for (int i = 0; i < 20000; ++i)
            ExpectWithinBound(argument(random));
    }
}

// Next to a multiple of π/2 the reduced argument is tiny and the reduction does all the work.
TEST(ExtendedSine, BoundHoldsNextToMultiplesOfHalfPi) {
    constexpr long double HalfPi = 1.570796326794896619231321691639751442L;
    for (int k = -3700; k <= 3700; k += 37)
        for (long double nudge : {0.0L, 1e-18L, -1e-15L, 3e-10L})
            ExpectWithinBound(k * HalfPi + nudge);
}

TEST(ExtendedSine, GivesNothingBeyondItsExactRange) {
    EXPECT_FALSE(ExtendedSine(2e4_ext).has_value());
    EXPECT_FALSE(ExtendedSine(-1e300_ext).has_value());
    EXPECT_FALSE(ExtendedSine(NAN).has_value());
    EXPECT_FALSE(ExtendedSine(INFINITY).has_value());
}

// Random curve samples, half of them aimed a hair beside a principal maximum (γ near kπ),
// with N = 1 among them (the single-slit overlays).
TEST(FastIntensityFromPhases, BoundHoldsAgainstTheFormula) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> slits(1, 100), order(1, 18);
    int settledNearMaxima = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        SimulationState s;
        s.SlitCount = trial % 5 == 0 ? 1 : slits(random);
        s.SlitWidth = (2 + 198 * unit(random)) * 1e-7_ext;
        s.GratingConstant = (10 + 1990 * unit(random)) * 1e-8_ext;
        s.Wavelength = (390 + 350 * unit(random)) * 1e-9_ext;
        s.PeakIntensity = 360 * unit(random);
        Extended sine = (unit(random) * 2 - 1) * 0.3616_ext;
        const bool aimed = trial % 2 == 0;
        if (aimed)
            sine = order(random) * s.Wavelength / s.GratingConstant + (unit(random) - 0.5) * 1e-12_ext;
        if (Abs(sine) > 0.3616_ext)
            continue;
        ComputePhasesFromSine(s, sine);
        const auto fast = FastIntensityFromPhases(s);
        IntensityFromPhases(s);
        if (!fast)
            continue;
        settledNearMaxima += aimed;
        EXPECT_LE(Abs(fast->value - s.Intensity), fast->error)
            << "N = " << s.SlitCount << ", sin θ = " << static_cast<double>(sine);
    }
    EXPECT_GT(settledNearMaxima, 1000);
}

} // namespace
