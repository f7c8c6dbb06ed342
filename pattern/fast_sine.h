#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// sin x in double precision for the strip's phases, inlined into the spectrum sums, with an
// error bound the sums can fold into their own (fast_spectrum_sum.h):
//     |FastSine(x) − sin x| ≤ FastSineError · |x|   for |x| ≤ FastSineLimit,
// and NaN beyond, which leaves the column to the extended evaluation.
//
// Reduction (Cody–Waite): k = x·2/π rounded to an integer, r = ((x − k·P1) − k·P2) − k·P3 with
// π/2 split into P1 and P2 of at most 33 significant bits and P3 of 53. For |k| < 2²⁰ the products
// k·P1 and k·P2 are exact, and x − k·P1 is exact too (for k ≠ 0 the two lie within a factor 2
// of each other). The rounding of the second subtraction, of k·P3 and of the last subtraction
// leave r within 2u·|r| + 2⁻⁹⁹ of x − k·π/2 (u = 2⁻⁵³; |k·P3| < 2⁻⁴⁷ and π/2 − P1 − P2 − P3 is
// below 2⁻¹¹⁹). k may be off by one where x·2/π lies a hair from a half, so |r| < 0.786.
//
// Kernels: the Taylor series of sin r up to r¹⁷ and of cos r up to r¹⁶, by Horner's rule in r².
// On |r| < 0.786 the omitted terms are below 2⁻⁶³·|r| and 2⁻⁵⁸; the coefficients' and the
// operations' rounding add at most u for the last addition and 10u on a tail that is below
// 0.11·|r| (sine) or 0.31 (cosine): below 2.2u·|r| and 4.2u in all.
//
// Together, with |sin′| ≤ 1: for k = 0 (r = x, exact) the error is below 2.2u·|x|; for k ≠ 0,
// where |x| > π/4, below 4.2u + 2u·0.786 + 2⁻⁹⁹ < 7.5u·|x|. FastSineError = 8u holds for both
// (tests/fast_sine_test.cpp checks it against the long double sine).

inline constexpr double FastSineError = 8 * 0x1p-53;
// |k| < 2¹⁹ keeps the products k·P1 and k·P2 exact with room to spare; the strip's largest
// phase N·γ = 100 · π·20 µm/390 nm · sin 0.37 is below 6000.
inline constexpr double FastSineLimit = 0x1p18;

namespace fast_sine_detail {

inline constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
inline constexpr double P1 = 0x1.921fb544p0;        // 31 significant bits
inline constexpr double P2 = 0x1.0b4611a6p-34;      // the next 32
inline constexpr double P3 = 0x1.3198a2e037073p-69; // the next 53
// Adding and subtracting 1.5·2⁵² rounds a double below 2⁵¹ to the nearest integer.
inline constexpr double Shifter = 0x1.8p52;

constexpr double InverseFactorial(int n) {
    double f = 1; // n! is exact in double up to n = 18
    for (int i = 2; i <= n; ++i)
        f *= i;
    return 1 / f;
}

inline double SinKernel(double r) {
    const double z = r * r;
    const double tail =
        -InverseFactorial(3) +
        z * (InverseFactorial(5) +
             z * (-InverseFactorial(7) +
                  z * (InverseFactorial(9) +
                       z * (-InverseFactorial(11) +
                            z * (InverseFactorial(13) + z * (-InverseFactorial(15) + z * InverseFactorial(17)))))));
    return r + r * z * tail;
}

inline double CosKernel(double r) {
    const double z = r * r;
    const double tail =
        InverseFactorial(4) +
        z * (-InverseFactorial(6) +
             z * (InverseFactorial(8) +
                  z * (-InverseFactorial(10) +
                       z * (InverseFactorial(12) + z * (-InverseFactorial(14) + z * InverseFactorial(16))))));
    return 1 - z * (0.5 - z * tail);
}

} // namespace fast_sine_detail

inline double FastSine(double x) {
    using namespace fast_sine_detail;
    if (!(std::fabs(x) <= FastSineLimit))
        return std::numeric_limits<double>::quiet_NaN();
    const double k = (x * TwoOverPi + Shifter) - Shifter;
    const double r = ((x - k * P1) - k * P2) - k * P3;
    const auto quadrant = static_cast<std::int32_t>(k);
    const double value = quadrant & 1 ? CosKernel(r) : SinKernel(r);
    return quadrant & 2 ? -value : value;
}
