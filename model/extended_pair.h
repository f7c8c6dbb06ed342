#pragma once

#include "model/extended.h"

#include <cfloat>
#include <optional>

// The arguments below count one rounding to double per operation, which needs double
// arithmetic without excess precision (not the x87 unit's 80-bit registers).
static_assert(FLT_EVAL_METHOD == 0);

// An extended value held exactly as two doubles: hi is the value rounded to double, lo the
// remainder (at most 11 significant bits, |lo| ≤ ½ ulp(hi)). A curve sample can then form its
// phases without a single extended operation, which in the page are software and cost tens of
// nanoseconds each.
struct ExtendedPair {
    double hi = 0;
    double lo = 0;
};

ExtendedPair SplitExtended(Extended x);

// The pair of a · b as Extended multiplication gives it (the exact product rounded once to the
// 64-bit significand, halves to even), computed in double arithmetic only. Nothing where the
// exact product lies too close to a half-way point between two extended values to call, or its
// magnitude is far outside the curves' (zero, beyond 2⁻⁹⁰⁰ or 2⁹⁰⁰); the caller then multiplies
// in Extended.
std::optional<ExtendedPair> ExtendedProduct(ExtendedPair a, ExtendedPair b);

// The same for a whole factor 1 ≤ n < 2²⁰ (the slit count in N·γ), always decided: the product
// is formed without loss, so even exact halves are rounded as Extended rounds them.
std::optional<ExtendedPair> ExtendedProduct(double n, ExtendedPair a);

// a / b and a + b as Extended division and addition give them, in double arithmetic, under the
// same conditions (the sum also gives up where a and b nearly cancel).
std::optional<ExtendedPair> ExtendedQuotient(ExtendedPair a, ExtendedPair b);
std::optional<ExtendedPair> ExtendedSum(ExtendedPair a, ExtendedPair b);

// The extended value nearest X (halves to even) as a pair, for X = h + l within relativeError·|h|
// (h = h + l rounded to double, relativeError at most 2⁻⁶⁸); nothing where that leaves the
// rounding open, which happens about once in 2⁻⁶⁴/relativeError.
std::optional<ExtendedPair> NearestExtended(double h, double l, double relativeError);
