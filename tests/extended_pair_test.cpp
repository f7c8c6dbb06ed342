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

// The curve formula's quotient (numerator over denominator, both products of sines, of either
// sign and far apart in size) and the row's difference ZeroIntensityRow − I, where exact halves
// are common; quotients landing next to a power of two and next to a tie between two extended
// values (a·b / b is a within their rounding), sums across the exponents where the grid's step
// changes, and differences of near neighbours.
TEST(ExtendedQuotientAndSum, GiveTheExtendedResultOrNothing) {
    std::mt19937_64 random(47);
    std::uniform_real_distribution<double> logMagnitude(-30, 5), unit(0, 1);
    int declined = 0, tries = 0;
    auto check = [&](const std::optional<ExtendedPair>& got, Extended exact, Extended a, Extended b) {
        ++tries;
        if (!got) {
            ++declined;
            return;
        }
        EXPECT_TRUE(SameAsExtended(got, exact)) << static_cast<double>(a) << ", " << static_cast<double>(b);
    };
    auto randomValue = [&] {
        const Extended v = RandomNear(std::exp(logMagnitude(random)), random);
        return unit(random) < 0.5 ? -v : v;
    };
    for (int i = 0; i < 100000; ++i) {
        const Extended a = randomValue(), b = randomValue();
        check(ExtendedQuotient(SplitExtended(a), SplitExtended(b)), a / b, a, b);
        const Extended product = a * b;
        check(ExtendedQuotient(SplitExtended(product), SplitExtended(b)), product / b, product, b);
        const Extended ulp = Extended(std::ldexp(1.0, std::ilogb(static_cast<double>(Abs(b))) - 63));
        check(ExtendedQuotient(SplitExtended(b + ulp), SplitExtended(b)), (b + ulp) / b, b + ulp, b);
        const Extended intensity = RandomNear(unit(random) * 360, random);
        const Extended row = 369;
        check(ExtendedSum(SplitExtended(row), SplitExtended(-intensity)), row - intensity, row, intensity);
        check(ExtendedSum(SplitExtended(a), SplitExtended(b)), a + b, a, b);
        const int steps = i % 6 < 3 ? i % 6 - 3 : i % 6 - 2; // ±1…3: cancellation down to the last bits
        const Extended neighbour = b + ulp * steps;
        check(ExtendedSum(SplitExtended(b), SplitExtended(-neighbour)), b - neighbour, b, neighbour);
    }
    // Declining is meant for results within a small fraction of a unit of a rounding tie, which
    // random operands almost never give; the cases below are aimed at such ties.
    EXPECT_LT(declined, tries / 100000 + 5);
    for (int power = -10; power <= 10; ++power)
        for (int k = -3; k <= 3; ++k) {
            const Extended two = Extended(std::ldexp(1.0, power));
            const Extended ulp = Extended(std::ldexp(1.0, power - 64));
            const Extended a = two + Extended(k) * ulp, b = Extended(1) / Extended(3);
            const auto sum = ExtendedSum(SplitExtended(a), SplitExtended(-b * ulp));
            EXPECT_TRUE(sum.has_value())
                << "sums keep every bit, ties included"; // quotients may decline here
            check(sum, a - b * ulp, a, b * ulp);
            check(ExtendedQuotient(SplitExtended(a), SplitExtended(1 + Extended(k) * ulp)),
                  a / (1 + Extended(k) * ulp), a, k);
        }
}

TEST(ExtendedQuotientAndSum, GiveNothingWhereTheyCannotDecide) {
    const ExtendedPair one{1, 0};
    for (double x : {0.0, 0x1p-460, 0x1p460, double(INFINITY), double(NAN)}) {
        EXPECT_FALSE(ExtendedQuotient(one, {x, 0}).has_value()) << x;
        EXPECT_FALSE(ExtendedQuotient({x, 0}, one).has_value()) << x;
        EXPECT_FALSE(ExtendedSum(one, {x, 0}).has_value()) << x;
    }
    // A zero sum has no grid to round to.
    EXPECT_FALSE(ExtendedSum({1, 0x1p-60}, {-1, -0x1p-60}).has_value());
}

} // namespace
