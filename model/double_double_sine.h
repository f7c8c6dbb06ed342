#pragma once

#include "model/soft_extended.h"

#include <optional>

// sin x of the software extended type in double-double arithmetic (about 106 bits), rounded to
// the 64-bit significand when a rigorous bound on its error shows that the exact sine rounds
// the same way; nothing where the bound leaves the rounding open or the argument lies outside
// what the evaluation covers (double_double_sine.cpp). It is the fast path of Sin: a few
// hundred double operations in place of the wider format's software arithmetic.
std::optional<SoftExtended> DoubleDoubleSin(SoftExtended x);

// The double-double value itself, before the rounding, and the bound on its relative distance
// from the exact sine; nothing outside the arguments covered.
struct DoubleDouble {
    double hi, lo;
};
inline constexpr double DoubleDoubleSineError = 0x1p-98;
std::optional<DoubleDouble> DoubleDoubleSinValue(SoftExtended x);
// The same for an extended value held exactly as two doubles, hi rounded and lo the rest
// (extended_pair.h), for 2⁻⁴⁰⁰ ≤ |x| < 2¹⁴.
std::optional<DoubleDouble> DoubleDoubleSinValue(double hi, double lo);

// The same with the series' small terms in double: about a third of the work, within
// QuickDoubleDoubleSineError relative, which still decides the 64-bit rounding of all but about
// one sine in 2¹³. Tried first by DoubleDoubleSin.
inline constexpr double QuickDoubleDoubleSineError = 0x1p-80;
std::optional<DoubleDouble> QuickDoubleDoubleSinValue(double hi, double lo);
// Its value rounded to 64 bits, declined wherever it lies within 2⁻¹⁴ of a unit from a rounding
// midpoint: the bound is at most 2⁻¹⁶ of a unit, so beyond that margin the exact sine rounds the
// same way.
std::optional<SoftExtended> QuickDoubleDoubleSin(SoftExtended x);

// The evaluation Sin falls back to (soft_extended_math.cpp): binary128 or MPFR, as built.
SoftExtended SinFallback(SoftExtended x);
