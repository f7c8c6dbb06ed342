#pragma once

#include <cfloat>

#include "model/extended_format.h"

// Extended: the number type every extended-precision value of the core has, the x87 80-bit
// format (64-bit significand, 15-bit exponent) with round-to-nearest-even at every operation.
// Where long double is that format it is long double itself, so the native build compiles
// to the same instructions as ever; elsewhere it is the software type of soft_extended.h,
// which rounds every operation, conversion and function result the same way.
//
// The functions the core calls on extended values come in both kinds under one name each:
// Sin, Pow, Atan2 and Sqrt. On the hardware they are the library's (its sinl, powl, atan2l
// and the unit's square root); in software √ is exact and the others are correctly rounded to
// the 64-bit significand (soft_extended_math.cpp explains how).
#if GITTER_X87_EXTENDED

#include <cmath>

using Extended = long double;

inline Extended Sin(Extended x) {
    return std::sin(x);
}
inline Extended Pow(Extended x, Extended y) {
    return std::pow(x, y);
}
inline Extended Atan2(Extended y, Extended x) {
    return std::atan2(y, x);
}
inline Extended Sqrt(Extended x) {
    return std::sqrt(x);
}
inline Extended Abs(Extended x) {
    return std::fabs(x);
}
inline bool IsFinite(Extended x) {
    return std::isfinite(x);
}

#else

#include "model/soft_extended.h"

using Extended = SoftExtended;

inline Extended Abs(Extended x) {
    return x.negative() ? -x : x;
}
inline bool IsFinite(Extended x) {
    return x.isFinite();
}

#endif

// The core's constants are written with the suffix _ext (0.00074_ext), and have the value the
// x87 compiler gives the literal with the suffix L: its text rounded once to 64 bits. Where long
// double has at least 64 bits the compiler's own reading serves (with binary128, rounded to 113
// bits and then to 64, which tests/extended_literals_test.cpp proves the same for every one of
// them); where it has fewer, the text itself is read (extended_literal.h).
#if GITTER_X87_EXTENDED
consteval Extended operator""_ext(long double v) {
    return v;
}
#elif LDBL_MANT_DIG >= 64
consteval Extended operator""_ext(long double v) {
    return Extended(v);
}
#else
#include "model/extended_literal.h"
template <char... Text> consteval Extended operator""_ext() {
    constexpr char text[] = {Text...};
    return ExtendedFromText(std::string_view(text, sizeof text));
}
#endif

// The distance from 1 to the next larger Extended, 2⁻⁶³.
inline constexpr Extended ExtendedEpsilon = 0x1p-63_ext;
