// The strip sums' own double sine: its bound must hold against a more precise sine, or a strip
// column could be settled on the wrong colour. The extended Sin is good to about 2⁻⁶³ relative,
// far inside the bound of 2⁻⁵⁰·|x| that is checked. It is the reference in every build (the x87
// unit's, or the software type's where long double is no wider than double).
#include "pattern/fast_sine.h"

#include "model/extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

void ExpectWithinBound(double x) {
    const Extended error = Abs(Extended(FastSine(x)) - Sin(Extended(x)));
    EXPECT_LE(error, Extended(FastSineError) * Abs(Extended(x))) << std::hexfloat << x;
}

TEST(FastSine, BoundHoldsAcrossTheStripPhasesAndNextToMultiplesOfHalfPi) {
    std::mt19937_64 random(11);
    for (double range : {1e-6, 0.8, 1.0, 60.0, 6000.0, FastSineLimit}) {
        std::uniform_real_distribution<double> argument(-range, range);
        for (int i = 0; i < 20000; ++i)
            ExpectWithinBound(argument(random));
    }
    // There the reduced argument is tiny and the reduction does all the work; and a hair from
    // an odd multiple of π/4, where the quadrant may be rounded either way.
    constexpr long double QuarterPi = 0.785398163397448309615660845819875721L;
    for (long long k = -340000; k <= 340000; k += 7)
        for (long double nudge : {0.0L, 1e-19L, -1e-15L, 3e-10L}) {
            const long double x = k * QuarterPi + nudge;
            if (std::fabs(x) <= FastSineLimit) {
                ExpectWithinBound(static_cast<double>(x));
                ExpectWithinBound(std::nextafter(static_cast<double>(x), 0.0));
            }
        }
}

// The page evaluates two phases at a time in one vector: each lane is the single evaluation, bit
// for bit.
TEST(FastSine, PairIsTwoSingleEvaluations) {
    std::mt19937_64 random(13);
    std::uniform_real_distribution<double> argument(-6000, 6000);
    for (int i = 0; i < 20000; ++i) {
        const DoublePair x = {argument(random), argument(random) * 1e-3};
        const DoublePair s = FastSineOf(x);
        for (int lane : {0, 1})
            EXPECT_EQ(std::bit_cast<std::uint64_t>(s[lane]), std::bit_cast<std::uint64_t>(FastSine(x[lane])))
                << std::hexfloat << x[lane];
    }
}

TEST(FastSine, GivesNaNBeyondItsExactRange) {
    for (double x : {std::nextafter(FastSineLimit, 1e300), -2e6, 1e300, static_cast<double>(NAN),
                     static_cast<double>(INFINITY)})
        EXPECT_TRUE(std::isnan(FastSine(x))) << x;
    EXPECT_FALSE(std::isnan(FastSine(FastSineLimit)));
}

} // namespace
