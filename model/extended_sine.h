#pragma once

#include "model/extended.h"

#include <optional>

// Sine in extended precision with a bound on its distance from the library's sinl, for the
// curve samples. The library reduces every argument beyond π/4 with its general multi-word
// method, which is exact but costs about ten times the series; the phases of a curve sample
// (up to N·γ ≈ 5900 rad) only need three words of π/2.
//
// x = k·π/2 + r, π/2 = P1 + P2 + P3 with P1 and P2 short enough that k·P1 and k·P2 are exact
// for |k| < 2¹³, and x − k·P1 exact as well (the two lie within a factor of two of each other),
// so r is off by less than 2⁻⁶³ in absolute terms. The Taylor series of sin and cos to degree
// 19 and 20 leave less than 10⁻²¹ relative on |r| ≤ 0.79; their rounding stays within 3 units
// in the last place (2 measured over millions of arguments), the library's within 1, so the two
// differ by less than 2⁻⁶¹ relative. Arguments beyond the exact range give nothing: the caller
// uses sinl.
//
// All of this is cut to Extended's 64-bit significand, and as plain arithmetic on Extended it
// gives the same bits with the hardware and the software type. "sinl" is Sin (extended.h): the
// library's on the hardware, the correctly rounded one in software, within 1 unit either way.
struct BoundedSine {
    Extended value;
    Extended error; // bound on |value − sinl(x)|
};

std::optional<BoundedSine> ExtendedSine(Extended x);
