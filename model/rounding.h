#pragma once

#include <cmath>
#include <cstdint>

// The program's integer conversions. Round goes to the nearest integer with halves to
// even, which is what the floating-point unit does in its default mode; several worked
// values (the 500 nm colour, F = 96 for lamps at N = 5) sit exactly on such a tie.
inline std::int64_t Round(long double v) {
    return std::llrint(v);
}
inline std::int64_t Round(double v) {
    return std::llrint(v);
}
