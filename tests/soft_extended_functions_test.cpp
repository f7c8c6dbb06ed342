// The software type's functions against values correctly rounded to 64 bits by MPFR, at the
// arguments the core forms: the phases and angles of the curves and strips (Sin), the strip's
// brightness compression (Pow) and the principal maxima (Atan2). Beside the check, the test
// writes how often the library's own sinl, powl and atan2l (what the hardware build uses)
// round the other way at the same arguments.
#include "model/soft_extended.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

using MpfrFunction = std::function<void(mpfr_t, const std::vector<long double>&)>;

// f at the arguments, computed by MPFR to 64 bits, rounded to nearest once.
long double CorrectlyRounded(const MpfrFunction& f, const std::vector<long double>& args) {
    mpfr_t r;
    mpfr_init2(r, 64);
    f(r, args);
    const long double v = mpfr_get_ld(r, MPFR_RNDN); // exact: 64 bits
    mpfr_clear(r);
    return v;
}

struct Argument { // an mpfr_t holding one long double exactly
    mpfr_t v;
    explicit Argument(long double x) {
        mpfr_init2(v, 64);
        mpfr_set_ld(v, x, MPFR_RNDN);
    }
    ~Argument() { mpfr_clear(v); }
};

struct Tally {
    const char* name;
    int count = 0, libraryOff = 0;
    ~Tally() {
        std::printf("%s: %d arguments, the library's own value rounded the other way at %d\n", name, count,
                    libraryOff);
    }
};

void ExpectCorrectlyRounded(Tally& tally, SoftExtended soft, long double library, long double correct,
                            const char* what, long double x) {
    ++tally.count;
    EXPECT_EQ(static_cast<long double>(soft), correct) << what << std::hexfloat << " at " << x;
    if (library != correct)
        ++tally.libraryOff;
}

// sin θ on the sampling grid's range and the phases β, γ and Nγ formed from it as the core
// forms them: sin θ · (π·b/λ) with b and g from the scroll bars' ranges.
TEST(SoftExtendedFunctions, SinAtTheCorePhases) {
    Tally tally{"sin"};
    std::mt19937_64 random{11};
    std::uniform_real_distribution<double> unit(0, 1);
    const MpfrFunction sin = [](mpfr_t r, const std::vector<long double>& a) {
        Argument x(a[0]);
        mpfr_sin(r, x.v, MPFR_RNDN);
    };
    constexpr long double Pi = 3.141592653589793238462643383279502884L;
    for (int i = 0; i < 10000; ++i) {
        const long double theta = (unit(random) * 2 - 1) * 0.37L;
        const long double sine = std::sin(theta);
        const long double g = (10 + 1990 * static_cast<int>(unit(random) * 1991)) * 1e-6L / 100;
        const long double b = (2 + static_cast<int>(unit(random) * 199)) * 1e-6L / 10;
        const long double lambda = (390 + static_cast<int>(unit(random) * 351)) * 1e-9L;
        const long double n = 1 + static_cast<int>(unit(random) * 100);
        const long double beta = sine * (Pi * b / lambda), gamma = sine * (Pi * g / lambda);
        for (long double x : {theta, beta, gamma, n * gamma})
            ExpectCorrectlyRounded(tally, Sin(SoftExtended(x)), std::sin(x), CorrectlyRounded(sin, {x}),
                                   "sin", x);
        if (::testing::Test::HasFailure())
            return;
    }
    for (long double x : {0.0L, -0.0L, 1e-4000L, 0x1p-16445L, 3.141592653589793238462643383279502884L, 1e4L})
        ExpectCorrectlyRounded(tally, Sin(SoftExtended(x)), std::sin(x), CorrectlyRounded(sin, {x}), "sin",
                               x);
}

// light^0.6 and light^0.7 for strip lights from dark to far beyond the brightest component.
TEST(SoftExtendedFunctions, PowAtTheStripLights) {
    Tally tally{"pow"};
    std::mt19937_64 random{13};
    std::uniform_real_distribution<double> unit(0, 1);
    const MpfrFunction pow = [](mpfr_t r, const std::vector<long double>& a) {
        Argument x(a[0]), y(a[1]);
        mpfr_pow(r, x.v, y.v, MPFR_RNDN);
    };
    for (int i = 0; i < 10000; ++i) {
        const long double light =
            std::ldexp(static_cast<long double>(unit(random)), static_cast<int>(unit(random) * 24) - 8);
        for (long double e : {0.6L, 0.7L})
            ExpectCorrectlyRounded(tally, Pow(SoftExtended(light), SoftExtended(e)), std::pow(light, e),
                                   CorrectlyRounded(pow, {light, e}), "pow", light);
        if (::testing::Test::HasFailure())
            return;
    }
    for (long double light : {0.0L, 1.0L, 255.0L, 0.5L})
        EXPECT_EQ(static_cast<long double>(Pow(SoftExtended(light), SoftExtended(0.6L))),
                  CorrectlyRounded(pow, {light, 0.6L}));
}

// The angle of a principal maximum, atan2(s, √(1 − s²)) with s = k·λ/g up to 0.9.
TEST(SoftExtendedFunctions, Atan2AtThePrincipalMaxima) {
    Tally tally{"atan2"};
    const MpfrFunction atan2 = [](mpfr_t r, const std::vector<long double>& a) {
        Argument y(a[0]), x(a[1]);
        mpfr_atan2(r, y.v, x.v, MPFR_RNDN);
    };
    for (int g = 10; g <= 2000; g += 17)
        for (int nm = 390; nm <= 740; nm += 7)
            for (int k = 1;; ++k) {
                const long double s = k * (nm * 1e-9L) / (g * 1e-6L / 100);
                if (s > 0.9L)
                    break;
                const long double c = std::sqrt(1 - s * s);
                ExpectCorrectlyRounded(tally, Atan2(SoftExtended(s), SoftExtended(c)), std::atan2(s, c),
                                       CorrectlyRounded(atan2, {s, c}), "atan2", s);
                if (::testing::Test::HasFailure())
                    return;
            }
}

// Results at the ends of the format, where the exponent range takes part in the rounding: the
// subnormals' fewer bits (exact powers of two, halfway to the smallest subnormal and either side
// of it, sines that are their argument), overflow, underflow, and the special cases of pow.
TEST(SoftExtendedFunctions, ResultsAtTheEndsOfTheRange) {
    const SoftExtended two = 2, smallest = SoftExtended::FromBits(0, 1),
                       largestSubnormal = SoftExtended::FromBits(0, SoftExtended::Lead - 1),
                       largest = SoftExtended::FromBits(0x7ffe, ~std::uint64_t{0}), zero = 0,
                       infinity = SoftExtended::Infinity(false);
    const struct {
        const char* what;
        SoftExtended result, expected;
    } cases[] = {
        {"2^-16445", Pow(two, SoftExtended(-16445)), smallest},
        {"2^-16384", Pow(two, SoftExtended(-16384)), SoftExtended::FromBits(0, SoftExtended::Lead >> 2)},
        {"2^-16446, a tie, to even", Pow(two, SoftExtended(-16446)), zero},
        {"2^-16445.5", Pow(two, SoftExtended(-16445.5)), smallest},
        {"2^-16446.5", Pow(two, SoftExtended(-16446.5)), zero},
        {"2^16384", Pow(two, SoftExtended(16384)), infinity},
        {"2^16383", Pow(two, SoftExtended(16383)), SoftExtended::FromBits(0x7ffe, SoftExtended::Lead)},
        {"(-0)^-1", Pow(-zero, SoftExtended(-1)), -infinity},
        {"NaN^0", Pow(SoftExtended::QuietNan(), zero), SoftExtended(1)},
        {"sin of the smallest subnormal", Sin(smallest), smallest},
        {"sin of the largest subnormal", Sin(largestSubnormal), largestSubnormal},
        {"sin -0", Sin(-zero), -zero},
        {"atan2 of the smallest subnormal and 1", Atan2(smallest, SoftExtended(1)), smallest},
        {"atan2 underflowing", Atan2(smallest, largest), zero},
        {"atan2 of -0 and 1", Atan2(-zero, SoftExtended(1)), -zero},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.result.signAndExponent() == c.expected.signAndExponent() &&
                    c.result.significand() == c.expected.significand())
            << c.what << ": " << std::hex << c.result.signAndExponent() << " " << c.result.significand();
    EXPECT_TRUE(Sin(SoftExtended::Infinity(true)).isNan());
    EXPECT_TRUE(Pow(SoftExtended(-2), SoftExtended(0.5)).isNan());
}

} // namespace
