#pragma once

#include <cmath>
#include <cstdint>

// The program's integer conversions. Round goes to the nearest integer with halves to
// even, which is what the floating-point unit does in its default mode; several worked
// values (the 500 nm colour, F = 96 for lamps at N = 5) sit exactly on such a tie.
//
// On x86 the conversion is the unit's own store-as-integer instruction, exactly what the
// library's llrint does, without the call: the curves round a few hundred thousand times per
// drawing.
inline std::int64_t Round(long double v) {
#if defined(__x86_64__) || defined(__i386__)
    std::int64_t r;
    __asm__("fistpll %0" : "=m"(r) : "t"(v) : "st");
    return r;
#else
    return std::llrint(v);
#endif
}
inline std::int64_t Round(double v) {
    return std::llrint(v);
}

// Floor and truncation of values well inside the 64-bit integer range (picture coordinates).
inline long double Floor(long double v) {
    const auto r = static_cast<long double>(Round(v));
    return r > v ? r - 1 : r;
}
inline long double Truncate(long double v) {
    return v < 0 ? -Floor(-v) : Floor(v);
}
