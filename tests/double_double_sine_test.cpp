// The double-double fast path of the software type's Sin against the evaluation it falls back
// to: every result it accepts must have the same bits, at the arguments where the reduction and
// the rounding are hardest and at the core's phases, and it must accept nearly all of the
// latter (otherwise it would not be worth its place).
#include "model/double_double_sine.h"

#include <gtest/gtest.h>
#if GITTER_QUADMATH
#include <quadmath.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr long double HalfPi = 1.570796326794896619231321691639751442L;
// The core's phases reach about 12000 rad; the fast path covers |x| < 2¹⁴.
constexpr long double CorePhaseLimit = 12000;
constexpr int RandomArguments = 300000;
// Only arguments within 2⁻³⁰ of a multiple of π/2, or whose sine lies within 2⁻³² of a unit of
// a midpoint, are declined: far fewer than this share of random arguments.
constexpr double LeastAcceptedShare = 0.99;

bool SameBits(SoftExtended a, SoftExtended b) {
    return a.signAndExponent() == b.signAndExponent() && a.significand() == b.significand();
}

struct Tally {
    int accepted = 0, total = 0;
};

// The fast path's result, where it gives one, equals the fallback's.
void ExpectSameWhereAccepted(SoftExtended x, Tally& tally) {
    ++tally.total;
    const auto fast = DoubleDoubleSin(x);
    if (!fast)
        return;
    ++tally.accepted;
    const SoftExtended full = SinFallback(x);
    EXPECT_TRUE(SameBits(*fast, full))
        << std::hexfloat << "sin " << static_cast<long double>(x) << ": fast "
        << static_cast<long double>(*fast) << ", full " << static_cast<long double>(full);
}

SoftExtended Next(SoftExtended x, int steps) {
    long double v = static_cast<long double>(x);
    for (; steps > 0; --steps)
        v = std::nextafter(v, HUGE_VALL);
    for (; steps < 0; ++steps)
        v = std::nextafter(v, -HUGE_VALL);
    return SoftExtended(v);
}

std::vector<SoftExtended> HardArguments() {
    std::vector<SoftExtended> arguments;
    // Near multiples of π/2 and π (every quadrant, both signs), where the reduction cancels most
    // bits: the 64-bit neighbours (declined, |r| < 2⁻³⁰), and offsets just above and well above
    // the least reduced argument taken.
    for (int j = 1; j <= 10430; j += (j < 64 ? 1 : 97)) {
        const long double multiple = j * HalfPi;
        for (long double offset : {0.0L, 0x1p-30L, -0x1p-30L, 0x1.8p-30L, 0x1p-20L, -0x1p-9L, 0.5L, -0.785L})
            for (int steps : {-2, -1, 0, 1, 2})
                for (int sign : {1, -1})
                    arguments.push_back(Next(SoftExtended(sign * (multiple + offset)), steps));
    }
    // The ends of the covered range and beyond, tiny and huge arguments, π/4 where the
    // quadrants meet.
    for (long double x : {0x1p14L, 0x1p14L - 0x1p-50L, 16383.999L, 12000.0L, 0x1p13L, 0x1p-400L, 0x1p-401L,
                          0x1.fffffffffffffffep-401L, 1e-30L, 0x1p-30L, 0.5L, 1.0L, 0.7853981633974483096L,
                          2.0L, 3.0L, 1e5L, 1e300L, 1e4000L})
        for (int steps : {-1, 0, 1})
            for (int sign : {1, -1})
                arguments.push_back(Next(SoftExtended(sign * x), steps));
    return arguments;
}

TEST(DoubleDoubleSine, HardArgumentsGiveTheFallbacksBits) {
    Tally tally;
    const std::vector<SoftExtended> arguments = HardArguments();
    for (const SoftExtended x : arguments)
        ExpectSameWhereAccepted(x, tally);
    std::printf("hard arguments: %d of %d accepted\n", tally.accepted, tally.total);

    // What the fast path must leave to the fallback: the format's special values, subnormals,
    // zeros, arguments beyond the range and within 2⁻³⁰ of a nonzero multiple of π/2.
    const SoftExtended declined[] = {
        SoftExtended(0.0L),
        SoftExtended(-0.0L),
        SoftExtended::Infinity(false),
        SoftExtended::Infinity(true),
        SoftExtended::QuietNan(),
        SoftExtended::FromBits(0, 1),
        SoftExtended::FromBits(0x8000, SoftExtended::Lead - 1),
        SoftExtended::FromBits(0x7ffe, ~std::uint64_t{0}),
        SoftExtended(0x1p14L),
        SoftExtended(-1e5L),
        SoftExtended(0x1p-401L),
        SoftExtended(2 * HalfPi),
        SoftExtended(-7 * HalfPi + 0x1p-31L),
    };
    for (const SoftExtended x : declined)
        EXPECT_FALSE(DoubleDoubleSin(x).has_value()) << std::hexfloat << static_cast<long double>(x);
}

// Random arguments as the core forms them: phases up to its limit, evenly and by magnitude, with
// every bit of the 64-bit significand in play, not only a double's 53.
std::vector<SoftExtended> CorePhases() {
    std::vector<SoftExtended> arguments;
    std::mt19937_64 random{17};
    std::uniform_real_distribution<long double> phase(-CorePhaseLimit, CorePhaseLimit);
    std::uniform_real_distribution<long double> exponent(-30, std::log2(CorePhaseLimit));
    std::uniform_int_distribution<std::uint64_t> lowBits;
    for (int i = 0; i < RandomArguments; ++i) {
        const long double even = phase(random);
        const long double byMagnitude = std::exp2(exponent(random)) * (i % 2 == 0 ? 1 : -1);
        for (long double v : {even, byMagnitude}) {
            const SoftExtended x = SoftExtended(v);
            arguments.push_back(
                SoftExtended::FromBits(x.signAndExponent(), x.significand() ^ (lowBits(random) & 0x7ff)));
        }
    }
    return arguments;
}

TEST(DoubleDoubleSine, CorePhasesGiveTheFallbacksBitsAndAreMostlyAccepted) {
    Tally tally;
    for (const SoftExtended x : CorePhases()) {
        ExpectSameWhereAccepted(x, tally);
        if (::testing::Test::HasFailure())
            return;
    }
    const double share = static_cast<double>(tally.accepted) / tally.total;
    std::printf("core phases: %d of %d accepted (%.6f)\n", tally.accepted, tally.total, share);
    EXPECT_GT(share, LeastAcceptedShare);
}

// How far the sine lies from the nearest midpoint between two 64-bit values, in units of the
// last place, from the full series' value (within 2⁻³⁴ of a unit, far finer than asked here).
// For sines in [½, 1): a unit is 2⁻⁶⁴, hi is a whole number of units and lo holds the fraction.
double UnitsFromMidpoint(DoubleDouble y) {
    const double units = std::ldexp(y.lo, 64);
    return std::fabs(units - std::floor(units) - 0.5);
}

// The quick series' bound is at most 2⁻¹⁶ of a unit: a sine nearer a midpoint than its margin of
// 2⁻¹⁴ must go to the full series, even where the quick value happens to round right. Such an
// argument is rare (one in 2¹⁴), so it is searched for among arguments in [1, 1.4).
TEST(DoubleDoubleSine, TheQuickSeriesDeclinesASineNearAMidpoint) {
    std::optional<SoftExtended> nearMidpoint;
    for (std::uint64_t i = 0; i < 2000000 && !nearMidpoint; ++i) {
        const SoftExtended x = SoftExtended::FromBits(0x3fff, SoftExtended::Lead + i * 0x1234567891);
        const auto y = DoubleDoubleSinValue(x);
        ASSERT_TRUE(y && y->hi >= 0.5 && y->hi < 1);
        const double distance = UnitsFromMidpoint(*y);
        if (distance > 0x1p-20 && distance < 0x1p-15)
            nearMidpoint = x;
    }
    ASSERT_TRUE(nearMidpoint) << "no sine within 2⁻¹⁵ of a unit from a midpoint";
    EXPECT_FALSE(QuickDoubleDoubleSin(*nearMidpoint))
        << std::hexfloat << static_cast<long double>(*nearMidpoint);
    Tally tally;
    ExpectSameWhereAccepted(*nearMidpoint, tally);
}

#if GITTER_QUADMATH
// The error bound itself, which the rounding relies on, against binary128's sine (within
// 2⁻¹¹⁰ relative of the exact one): a flaw in the reduction or the series far too small to
// change a rounded result in the tables above still shows here.
TEST(DoubleDoubleSine, ValueStaysWithinItsBound) {
    const __float128 LibraryError = 0x1p-110L;
    double worst = 0, worstQuick = 0; // the largest relative errors seen, for the log
    std::vector<SoftExtended> arguments = HardArguments();
    const std::vector<SoftExtended> phases = CorePhases();
    arguments.insert(arguments.end(), phases.begin(), phases.end());
    for (const SoftExtended x : arguments) {
        const long double v = static_cast<long double>(x);
        const __float128 exact = sinq(static_cast<__float128>(v));
        // From the significand's fields, and from x held as its double and the remainder (the
        // form the curves' phases come in).
        const auto hi = static_cast<double>(v);
        const auto lo = static_cast<double>(v - hi);
        for (const auto y : {DoubleDoubleSinValue(x), DoubleDoubleSinValue(hi, lo)}) {
            if (!y)
                continue;
            const __float128 error = fabsq((static_cast<__float128>(y->hi) + y->lo) - exact);
            const __float128 relative = error / fabsq(exact);
            worst = std::max(worst, static_cast<double>(relative));
            ASSERT_LE(relative, DoubleDoubleSineError + LibraryError) << std::hexfloat << v;
        }
        if (const auto y = QuickDoubleDoubleSinValue(hi, lo)) {
            const __float128 relative =
                fabsq((static_cast<__float128>(y->hi) + y->lo) - exact) / fabsq(exact);
            worstQuick = std::max(worstQuick, static_cast<double>(relative));
            ASSERT_LE(relative, QuickDoubleDoubleSineError + LibraryError) << "quick " << std::hexfloat << v;
        }
    }
    std::printf("largest relative error: 2^%.1f (bound 2^%.0f), quick series 2^%.1f (bound 2^%.0f)\n",
                std::log2(worst), std::log2(DoubleDoubleSineError), std::log2(worstQuick),
                std::log2(QuickDoubleDoubleSineError));
}
#endif

} // namespace
