#pragma once

#include <limits>

// The program's results are defined by the formula evaluated in the x87 80-bit extended format
// (64-bit significand), which is what long double is with g++ and clang on x86 and x86-64. The
// shortcuts that lean on that format (the processor's own rounding instruction, the
// three-word reduction of the curve sines) are compiled only where long double is that
// format. Elsewhere long double may be IEEE binary128 (aarch64 Linux, WebAssembly) or plain
// double (MSVC, Apple silicon); there the library's functions are used directly, and the error
// bounds of the double-precision strip and curve sums are derived from the format's own
// epsilon, so they hold for any long double at least as precise as double.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define GITTER_X87_EXTENDED 1
static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended has a 64-bit significand");
#else
#define GITTER_X87_EXTENDED 0
#endif
