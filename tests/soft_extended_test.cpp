// The software extended type against the x87 unit, bit for bit: every operation and
// conversion the core uses, over edge operands and many random ones.
#include "model/soft_extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

long double Hardware(SoftExtended v) {
    return static_cast<long double>(v); // the same ten bytes
}
SoftExtended Soft(long double v) {
    return SoftExtended(v);
}

// Same value bits, or both NaN (the unit keeps a NaN operand's payload, the software type
// gives its one quiet NaN: no core value is ever a NaN that is looked into).
::testing::AssertionResult Same(SoftExtended soft, long double hardware) {
    const SoftExtended h = Soft(hardware);
    if (soft.isNan() && h.isNan())
        return ::testing::AssertionSuccess();
    if (soft.signAndExponent() == h.signAndExponent() && soft.significand() == h.significand())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << Hardware(soft) << " instead of " << hardware;
}

constexpr std::uint64_t Lead = SoftExtended::Lead;

// Operands that stress the rounding: the extremes of the exponent range (subnormals and the
// largest finite), significands that carry on rounding (all ones), exact halves and their
// neighbours, and the specials.
std::vector<long double> EdgeOperands() {
    const std::uint64_t significands[] = {
        Lead, Lead | 1, ~std::uint64_t{0}, ~std::uint64_t{0} - 1, Lead | (Lead >> 1), 0xc90fdaa22168c235u};
    const int exponents[] = {1, 2, 63, 64, 16383 - 64, 16382, 16383, 16384, 16383 + 64, 32765, 32766};
    std::vector<long double> v;
    for (int e : exponents)
        for (std::uint64_t m : significands)
            for (std::uint16_t sign : {0, 0x8000})
                v.push_back(Hardware(SoftExtended::FromBits(static_cast<std::uint16_t>(sign | e), m)));
    for (std::uint64_t m : {std::uint64_t{1}, std::uint64_t{3}, Lead - 1, Lead >> 1}) // subnormals
        v.push_back(Hardware(SoftExtended::FromBits(0, m)));
    const long double inf = std::numeric_limits<long double>::infinity();
    for (long double x : {0.0L, -0.0L, inf, -inf, std::numeric_limits<long double>::quiet_NaN(), 1.0L, 3.0L,
                          0.1L, 0.5L, 1.5L, 2.5L, -2.5L, 127.5L, 484.5L, 1e-4930L})
        v.push_back(x);
    return v;
}

// Random operands: a random significand with its lead bit (now and then a run of ones or zeros
// in the low bits, where the carries and ties are), and an exponent that is random over the
// whole range or near a partner's, so that sums cancel and quotients stay normal.
struct RandomOperands {
    std::mt19937_64 random{20240611};

    std::uint64_t significand() {
        std::uint64_t m = random() | Lead;
        switch (random() % 4) {
        case 0:
            m |= (std::uint64_t{1} << (random() % 64)) - 1; // ones below a random bit
            break;
        case 1:
            m &= ~((std::uint64_t{1} << (random() % 64)) - 1); // zeros below a random bit
            break;
        default:
            break;
        }
        return m;
    }
    long double any() {
        const auto sign = static_cast<std::uint16_t>(random() % 2 ? 0x8000 : 0);
        const auto e = static_cast<std::uint16_t>(random() % 32767);
        const std::uint64_t m = e == 0 ? significand() >> (1 + random() % 63) : significand();
        return Hardware(SoftExtended::FromBits(sign | e, m));
    }
    long double near(long double x) {
        const int shift = static_cast<int>(random() % 141) - 70;
        const long double y = std::ldexp(Hardware(SoftExtended::FromBits(0x3fff, significand())), shift);
        return (random() % 2 ? -y : y) * std::fabs(x);
    }
};

void ExpectArithmeticAsHardware(long double a, long double b) {
    const SoftExtended x = Soft(a), y = Soft(b);
    EXPECT_TRUE(Same(x + y, a + b)) << std::hexfloat << a << " + " << b;
    EXPECT_TRUE(Same(x - y, a - b)) << std::hexfloat << a << " - " << b;
    EXPECT_TRUE(Same(x * y, a * b)) << std::hexfloat << a << " * " << b;
    EXPECT_TRUE(Same(x / y, a / b)) << std::hexfloat << a << " / " << b;
    EXPECT_EQ(x < y, a < b) << std::hexfloat << a << " < " << b;
    EXPECT_EQ(x == y, a == b) << std::hexfloat << a << " == " << b;
    EXPECT_EQ(x >= y, a >= b) << std::hexfloat << a << " >= " << b;
}

void ExpectConversionsAsHardware(long double a) {
    const SoftExtended x = Soft(a);
    EXPECT_TRUE(Same(Sqrt(x), std::sqrt(a))) << std::hexfloat << "sqrt " << a;
    const double d = static_cast<double>(a);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(x)), std::bit_cast<std::uint64_t>(d))
        << std::hexfloat << a;
    if (!std::isnan(d)) { // and back: every double is exact in the format
        EXPECT_TRUE(Same(SoftExtended(d), static_cast<long double>(d))) << std::hexfloat << d;
    }
    if (std::fabs(a) < 0x1p62L) {
        EXPECT_EQ(x.roundToInteger(), std::llrint(a)) << std::hexfloat << a;
        EXPECT_EQ(static_cast<std::int64_t>(x), static_cast<std::int64_t>(a)) << std::hexfloat << a;
        if (std::fabs(a) < 0x1p31L) {
            EXPECT_EQ(static_cast<int>(x), static_cast<int>(a)) << std::hexfloat << a;
        }
        const auto n = static_cast<std::int64_t>(a);
        EXPECT_TRUE(Same(SoftExtended(n), static_cast<long double>(n))) << n;
        // The unit's floor, a zero as +0 (the core's Floor steps down from a rounded integer).
        EXPECT_TRUE(Same(x.floor(), std::floor(a) + 0.0L)) << std::hexfloat << "floor " << a;
    }
}

TEST(SoftExtended, EdgeOperandsAsTheUnit) {
    const std::vector<long double> operands = EdgeOperands();
    for (long double a : operands) {
        ExpectConversionsAsHardware(a);
        for (long double b : operands)
            ExpectArithmeticAsHardware(a, b);
    }
}

TEST(SoftExtended, RandomOperandsAsTheUnit) {
    RandomOperands r;
    for (int i = 0; i < 300000; ++i) {
        const long double a = r.any();
        ExpectArithmeticAsHardware(a, r.any());
        ExpectArithmeticAsHardware(a, r.near(a));
        ExpectConversionsAsHardware(a);
        if (::testing::Test::HasFailure())
            return; // the first operands that differ say it all
    }
}

// The core's own magnitudes: phases of a few thousand radians, intensities up to a few
// hundred, pixel coordinates; integers and doubles converted in, sums that cancel.
TEST(SoftExtended, CoreMagnitudesAsTheUnit) {
    std::mt19937_64 random{7};
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 200000; ++i) {
        const long double phase = unit(random) * 6000.0L, intensity = (unit(random) + 1) * 180.0L;
        const long double pixel = static_cast<long double>(static_cast<int>(unit(random) * 1000)) + 0.5L;
        ExpectArithmeticAsHardware(phase, intensity);
        ExpectArithmeticAsHardware(pixel, phase);
        ExpectArithmeticAsHardware(intensity, pixel);
        ExpectConversionsAsHardware(phase * intensity);
        ExpectConversionsAsHardware(pixel);
        if (::testing::Test::HasFailure())
            return;
    }
}

// Literals in a constant expression: the same bits as the unit's.
TEST(SoftExtended, ConstantsAreExact) {
    constexpr SoftExtended pi = 3.141592653589793238462643383279502884L, tiny = 0x1p-16445L;
    EXPECT_TRUE(Same(pi, 3.141592653589793238462643383279502884L));
    EXPECT_TRUE(Same(tiny, 0x1p-16445L));
    static_assert(SoftExtended(0.5L) + SoftExtended(0.25L) == SoftExtended(0.75L));
}

} // namespace
