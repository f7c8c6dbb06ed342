#pragma once

#include "model/extended.h"

#include <cmath>
#include <cstdint>

// The program's integer conversions. Round goes to the nearest integer with halves to
// even, which is what the floating-point unit does in its default mode. Several worked values
// sit exactly on such a tie and go to the even neighbour: the lamp brightness factor at N = 5
// (0.02·25 + 5 + 91 = 96.5 → 96), the blue of 504 nm (255·6/20 = 76.5 → 76) and every 1.9-fold
// full component (1.9 · 255 = 484.5 → 484). The 500 nm blue is no tie: 500 · 10⁻⁹ · 10⁹ lands
// just below 500 in extended precision, which makes it 127.50000000000000035 → 128.
//
// With the x87 unit the conversion is its own store-as-integer instruction, exactly what the
// library's llrintl does, without the call: the curves round a few hundred thousand times per
// drawing. The software type rounds its significand the same way.
inline std::int64_t Round(Extended v) {
#if GITTER_X87_EXTENDED
    std::int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
    return r;
#else
    return v.roundToInteger();
#endif
}
inline std::int64_t Round(double v) {
    return std::llrint(v);
}

// Floor and truncation of values well inside the 64-bit integer range (picture coordinates).
inline Extended Floor(Extended v) {
#if GITTER_X87_EXTENDED
    const auto r = static_cast<Extended>(Round(v));
    return r > v ? r - 1 : r;
#else
    return v.floor(); // the same value, from the bits
#endif
}
inline Extended Truncate(Extended v) {
    return v < 0 ? -Floor(-v) : Floor(v);
}
