// Extended products formed in double arithmetic: where they give a value it must be the bits
// Extended multiplication gives, or a curve sample would start from another phase than the
// extended formula's.
#include "model/extended_pair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// An extended value with a random full 64-bit significand near x.
Extended RandomNear(double x, std::mt19937_64& random) {
    std::uniform_int_distribution<int> tail(-1024, 1024);
    const double unit = std::ldexp(1.0, std::ilogb(x) - 63);
    return Extended(x) + Extended(tail(random) * unit);
}

::testing::AssertionResult SameAsExtended(const std::optional<ExtendedPair>& pair, Extended exact) {
    const ExtendedPair expected = SplitExtended(exact);
    if (pair->hi == expected.hi && pair->lo == expected.lo)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << pair->hi << " + " << pair->lo << ", Extended gives "
                                         << expected.hi << " + " << expected.lo;
}

TEST(ExtendedPair, SplitIsExactAndHiIsTheDoubleRounding) {
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> magnitude(-20, 20);
    for (int i = 0; i < 10000; ++i) {
        const Extended x = RandomNear(std::exp(magnitude(random)), random);
        const ExtendedPair p = SplitExtended(x);
        EXPECT_EQ(p.hi, static_cast<double>(x));
        EXPECT_TRUE(Extended(p.hi) + Extended(p.lo) == x);
    }
}

// Phase scale times sine over the curves' range (scales π·b/λ up to a few thousand, sines up to
// 0.37 of either sign), and factors whose product lands next to a power of two, where the
// extended grid changes its step.
TEST(ExtendedProduct, GivesTheExtendedProductOrNothing) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> scale(0.5, 20000), sine(-0.37, 0.37), unit(0, 1);
    int declined = 0, tries = 0;
    auto check = [&](Extended a, Extended b) {
        ++tries;
        const auto p = ExtendedProduct(SplitExtended(a), SplitExtended(b));
        if (!p) {
            ++declined;
            return;
        }
        EXPECT_TRUE(SameAsExtended(p, a * b)) << static_cast<double>(a) << " · " << static_cast<double>(b);
    };
    for (int i = 0; i < 200000; ++i)
        check(RandomNear(scale(random), random), RandomNear(sine(random), random));
    for (int i = 0; i < 20000; ++i) {
        const double target = std::ldexp(1.0, static_cast<int>(unit(random) * 20) - 8);
        const Extended a = RandomNear(std::exp(unit(random) * 4), random);
        const Extended b = target / a;
        for (int step = -3; step <= 3; ++step)
            check(a, b + step * Extended(std::ldexp(1.0, std::ilogb(static_cast<double>(b)) - 63)));
    }
    // A declined product costs an extended multiplication, a wrong one a wrong pixel; declining
    // is meant for products within 2⁻³⁴ of an extended rounding tie.
    EXPECT_LT(declined, tries / 100000 + 5);
}

// Exact halves are common with a whole factor: an odd 64-bit significand times 3 needs 65 or 66
// bits. They must round to even, as Extended does, and so must products next to powers of two
// (n times the extended neighbours of 1/n) and N·γ up to the double sine's range.
TEST(ExtendedProduct, WholeFactorRoundsEveryProductAsExtended) {
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> phase(0.1, 120);
    for (double n : {1.0, 2.0, 3.0, 5.0, 7.0, 99.0, 100.0, 1001.0, 8191.0}) {
        for (int i = 0; i < 20000; ++i) {
            const Extended gamma = RandomNear(phase(random), random);
            const auto p = ExtendedProduct(n, SplitExtended(gamma));
            ASSERT_TRUE(p.has_value());
            EXPECT_TRUE(SameAsExtended(p, Extended(n) * gamma)) << n << " · " << static_cast<double>(gamma);
        }
        const Extended reciprocal = Extended(1) / Extended(n);
        const Extended step = Extended(std::ldexp(1.0, std::ilogb(static_cast<double>(reciprocal)) - 63));
        for (int power = -4; power <= 12; ++power)
            for (int k = -4; k <= 4; ++k) {
                const Extended gamma = (reciprocal + Extended(k) * step) * Extended(std::ldexp(1.0, power));
                const auto p = ExtendedProduct(n, SplitExtended(gamma));
                ASSERT_TRUE(p.has_value());
                EXPECT_TRUE(SameAsExtended(p, Extended(n) * gamma)) << n << " · 2^" << power << " k " << k;
            }
    }
}

TEST(ExtendedProduct, GivesNothingOutsideItsRange) {
    const ExtendedPair one{1, 0};
    for (double x : {0.0, 0x1p-460, 0x1p460, double(INFINITY), double(NAN)}) {
        EXPECT_FALSE(ExtendedProduct(one, {x, 0}).has_value()) << x;
        EXPECT_FALSE(ExtendedProduct(1.0, {x, 0}).has_value()) << x;
    }
    for (double n : {0.0, 0.5, 2.5, 0x1p21})
        EXPECT_FALSE(ExtendedProduct(n, one).has_value()) << n;
}

} // namespace
