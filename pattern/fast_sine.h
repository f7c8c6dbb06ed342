#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

// sin x in double precision for the strip's phases, inlined into the spectrum sums, with an
// error bound the sums fold into their own (fast_spectrum_sum.h):
//     |FastSine(x) − sin x| ≤ FastSineError · |x|   for |x| ≤ FastSineLimit.
// It runs on one double or, without a branch, on a pair of them in one vector register
// (DoublePair), which the page's WebAssembly evaluates two lines at a time with.
//
// Reduction (Cody–Waite): k = x/π rounded to an integer, r = ((x − k·P1) − k·P2) − k·P3 with π
// split into P1 and P2 of at most 33 significant bits and P3 of 53. For |k| < 2²⁰ the products
// k·P1 and k·P2 are exact, and x − k·P1 is exact too (for k ≠ 0 the two lie within a factor 2
// of each other). The rounding of the second subtraction, of k·P3 and of the last subtraction
// leave r within 2u·|r| + 2⁻⁹⁹ of x − k·π (u = 2⁻⁵³; |k·P3| < 2⁻⁴⁶ and π − P1 − P2 − P3 is below
// 2⁻¹¹⁸). k may be off by one where x/π lies a hair from a half, so |r| < 1.5709.
// sin x = (−1)ᵏ·sin r.
//
// Kernel: the Taylor series of sin r up to r²¹ by Horner's rule in r². On |r| < 1.5709 the
// omitted terms are below 2⁻⁶⁰·|r|; the coefficients' and the operations' rounding add at most
// u·|r| for the last addition and 10u on a tail r³·(…) below 0.42·|r|: below 5.3u·|r| in all.
//
// Together, with |sin′| ≤ 1: for k = 0 (r = x, exact) the error is below 5.3u·|x|; for k ≠ 0,
// where |x| > |r| − 2⁻⁴⁰, below 7.3u·|r| + 2⁻⁹⁹ < 7.5u·|x|. FastSineError = 8u holds for both
// (tests/fast_sine_test.cpp checks it against the long double sine).

inline constexpr double FastSineError = 8 * 0x1p-53;
// |k| < 2¹⁸ keeps the products k·P1 and k·P2 exact with room to spare; the strip's largest
// phase N·γ = 100 · π·20 µm/390 nm · sin 0.37 is below 6000.
inline constexpr double FastSineLimit = 0x1p18;

// Two doubles in one vector register (SSE2 natively, simd128 in WebAssembly), and their bits.
using DoublePair = double __attribute__((vector_size(16)));
using DoublePairBits = std::int64_t __attribute__((vector_size(16)));

namespace fast_sine_detail {

inline constexpr double InversePi = 0x1.45f306dc9c883p-2;
inline constexpr double P1 = 0x1.921fb544p1;        // 31 significant bits
inline constexpr double P2 = 0x1.0b4611a6p-33;      // the next 32
inline constexpr double P3 = 0x1.3198a2e037073p-68; // the next 53
// Adding 1.5·2⁵² rounds x/π to an integer k held in the last bits of the sum, whose lowest bit
// is then the parity of k; subtracting it again gives k.
inline constexpr double Shifter = 0x1.8p52;

constexpr double InverseFactorial(int n) {
    double f = 1; // exact up to n = 22, whose odd part still fits in 53 bits
    for (int i = 2; i <= n; ++i)
        f *= i;
    return 1 / f;
}

// The coefficients of r³, r⁵, …, r²¹, highest first, for Horner's rule in z = r².
inline constexpr std::array<double, 10> SineTail = {
    -InverseFactorial(21), InverseFactorial(19), -InverseFactorial(17), InverseFactorial(15),
    -InverseFactorial(13), InverseFactorial(11), -InverseFactorial(9),  InverseFactorial(7),
    -InverseFactorial(5),  InverseFactorial(3)};

inline double Splat(double c, double) {
    return c;
}
inline DoublePair Splat(double c, DoublePair) {
    return DoublePair{c, c};
}

// v with its sign flipped where the shifted quotient's lowest bit, the parity of k, is set.
// (The builtin, as the web build's library has no std::bit_cast.)
inline double FlipIfOdd(double v, double shifted) {
    return __builtin_bit_cast(double, __builtin_bit_cast(std::uint64_t, v) ^
                                          (__builtin_bit_cast(std::uint64_t, shifted) << 63));
}
inline DoublePair FlipIfOdd(DoublePair v, DoublePair shifted) {
    return reinterpret_cast<DoublePair>(reinterpret_cast<DoublePairBits>(v) ^
                                        (reinterpret_cast<DoublePairBits>(shifted) << 63));
}

} // namespace fast_sine_detail

// For |x| ≤ FastSineLimit in every lane; the callers check their largest phase.
template <class T> T FastSineOf(T x) {
    using namespace fast_sine_detail;
    const T shifted = x * InversePi + Shifter;
    const T k = shifted - Shifter;
    const T r = ((x - k * P1) - k * P2) - k * P3;
    const T z = r * r;
    T tail = Splat(SineTail[0], x);
    for (std::size_t i = 1; i < SineTail.size(); ++i)
        tail = tail * z + SineTail[i];
    return FlipIfOdd(r - r * z * tail, shifted);
}

// One double; NaN beyond FastSineLimit, which leaves a column to the extended evaluation.
inline double FastSine(double x) {
    if (!(std::fabs(x) <= FastSineLimit))
        return std::numeric_limits<double>::quiet_NaN();
    return FastSineOf(x);
}
