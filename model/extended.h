#pragma once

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

// The distance from 1 to the next larger Extended, 2⁻⁶³.
inline constexpr Extended ExtendedEpsilon = 0x1p-63L;
