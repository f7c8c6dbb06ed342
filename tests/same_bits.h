#pragma once

#include "model/extended.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <ostream>

// Whether two long doubles hold the same value bits, to the last one: +0 and −0 differ and a
// NaN matches a NaN of the same bits, where == says the opposite of both. The x87 format keeps its 80 bits
// in the first 10 bytes of a 12- or 16-byte object; the bytes behind them are padding that a
// store may leave as it finds them, so only the 10 are compared. Other formats have no padding
// and are compared whole.
#if GITTER_X87_LONG_DOUBLE
inline constexpr std::size_t LongDoubleValueBytes = 10;
#else
static_assert(std::numeric_limits<long double>::digits != 64,
              "a 64-bit significand outside x86: find where its padding lies before comparing bytes");
inline constexpr std::size_t LongDoubleValueBytes = sizeof(long double);
#endif

inline bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, LongDoubleValueBytes) == 0;
}

#if !GITTER_X87_EXTENDED
// The software type holds exactly the x87 format's fields; a failing comparison prints the value
// as long double where that is exact (x87 or binary128), else the fields themselves: a long
// double narrower than the C++ library's own (-mlong-double-64) must not be handed to it.
inline bool SameBits(Extended a, Extended b) {
    return a.signAndExponent() == b.signAndExponent() && a.significand() == b.significand();
}
inline std::ostream& operator<<(std::ostream& out, Extended v) {
#if LDBL_MANT_DIG >= 64
    return out << static_cast<long double>(v);
#else
    const auto flags = out.flags();
    out << std::hex << "sign and exponent 0x" << v.signAndExponent() << ", significand 0x" << v.significand();
    out.flags(flags);
    return out;
#endif
}
#endif
