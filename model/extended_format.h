#pragma once

#include <limits>

// The program's results are defined by the formula evaluated in the x87 80-bit extended format
// (64-bit significand), which is what long double is with g++ and clang on x86 and x86-64.
// There the core's Extended (extended.h) is long double itself. Everywhere else — long double
// may be IEEE binary128 (aarch64 Linux, WebAssembly) or plain double (MSVC, Apple silicon) —
// Extended is a software float of the same format with the same rounding (soft_extended.h), so
// every curve pixel and strip colour comes out the same. GITTER_SOFT_EXTENDED=1 forces the
// software type on x86 too, which is how its agreement with the hardware is tested.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define GITTER_X87_LONG_DOUBLE 1
static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended has a 64-bit significand");
#else
#define GITTER_X87_LONG_DOUBLE 0
#endif

#ifndef GITTER_SOFT_EXTENDED
#define GITTER_SOFT_EXTENDED (!GITTER_X87_LONG_DOUBLE)
#endif

// Whether Extended is the hardware's long double (and its instructions may be used directly).
#if GITTER_X87_LONG_DOUBLE && !GITTER_SOFT_EXTENDED
#define GITTER_X87_EXTENDED 1
#else
#define GITTER_X87_EXTENDED 0
#endif
