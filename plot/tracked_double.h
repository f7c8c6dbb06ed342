#pragma once

#include "model/exact_double.h"

#include <cmath>
#include <cstdint>

// A value computed in double precision beside the same chain of operations in extended
// precision: the extended result lies within err of value. Each operation adds the errors its
// operands carried and a bound on its own two roundings, 2⁻⁵³ in double and 2⁻⁶⁴ in extended,
// relative to the result. The bounds hold for magnitudes far from underflow and overflow
// (the caller keeps them between 2⁻⁴⁰⁰ and 2³⁰), and below 2⁵¹ for the whole-number parts.
struct TrackedDouble {
    double value;
    double err;
};

namespace tracked {

// One double rounding plus one extended rounding with their second-order terms is under
// 1.001 · 2⁻⁵³; four times that also covers the rounding of the bound's own arithmetic.
inline constexpr double Rounding = 0x1p-51;
// An error carried into an extended operation grows by at most its rounding, 2⁻⁶⁴; the bound's
// own sum and product lose at most 2⁻⁵² more. 2⁻⁵⁰ holds both.
inline constexpr double Growth = 1 + 0x1p-50;

} // namespace tracked

inline TrackedDouble Exactly(double v) {
    return {v, 0};
}

inline bool IsExactZero(TrackedDouble a) {
    return a.value == 0 && a.err == 0;
}

// Whether a + b rounded to s lost nothing: the rounding error, computed exactly from the
// operand of larger magnitude (Dekker's fast two-sum), is zero.
inline bool IsExactSum(double a, double b, double s) {
    return std::fabs(a) >= std::fabs(b) ? FastSumError(a, b, s) == 0 : FastSumError(b, a, s) == 0;
}

// Whether a · b rounded to p lost nothing: the product of the halves of 26 bits each (Veltkamp's
// split) is exact, and so is the rounding error summed from them (Dekker's two-product).
inline bool IsExactProduct(double a, double b, double p) {
    return ProductError(a, b, p) == 0;
}

// An operation on exact operands whose double result lost nothing is exact in extended
// precision too: it has the same result. That keeps the coverages of the common segments (a
// column to the next, a gap of ½) exact, and their blends' ties need no extended line.
inline TrackedDouble operator+(TrackedDouble a, TrackedDouble b) {
    if (IsExactZero(b)) // a line of constant height keeps its error
        return a;
    const double sum = a.value + b.value;
    const double carried = a.err + b.err;
    if (carried == 0 && IsExactSum(a.value, b.value, sum))
        return {sum, 0};
    return {sum, carried * tracked::Growth + tracked::Rounding * std::fabs(sum)};
}

inline TrackedDouble operator-(TrackedDouble a, TrackedDouble b) {
    return a + TrackedDouble{-b.value, b.err};
}

inline TrackedDouble operator*(TrackedDouble a, TrackedDouble b) {
    const double product = a.value * b.value;
    if (IsExactZero(a) || IsExactZero(b) ||
        (a.err == 0 && b.err == 0 && IsExactProduct(a.value, b.value, product)))
        return {product, 0};
    const double carried = std::fabs(a.value) * b.err + std::fabs(b.value) * a.err + a.err * b.err;
    return {product, carried * tracked::Growth + tracked::Rounding * std::fabs(product)};
}

// ⌊v⌋ of a double below 2⁶³, by truncating conversion (no library call).
inline double FloorOf(double v) {
    const auto t = static_cast<double>(static_cast<std::int64_t>(v));
    return t > v ? t - 1 : t;
}

// The whole part ⌊v⌋ and the signed fractional part v − trunc(v) of the extended value, when
// they follow from the double one: the value is exact, or the whole bracket lies inside one
// open unit interval (k, k + 1). Both parts jump at whole numbers, ⌊·⌋ from the left and
// trunc(·) of negative values from the right, so the bracket must not touch either end.
// Subtracting the whole part is exact in both precisions, so the fraction keeps the error.
inline bool SplitWhole(TrackedDouble v, double& whole, TrackedDouble& fraction) {
    const double k = FloorOf(v.value);
    if (v.err == 0) {
        whole = k;
        fraction = {v.value - (v.value < 0 && k != v.value ? k + 1 : k), 0};
        return true;
    }
    // Rounding is monotonic and k, k + 1 are doubles, so the rounded ends compare as the exact ones.
    if (!(v.value - v.err > k && v.value + v.err < k + 1))
        return false;
    whole = k;
    fraction = {v.value - (k < 0 ? k + 1 : k), v.err};
    return true;
}
