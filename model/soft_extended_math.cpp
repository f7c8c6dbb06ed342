#include "model/soft_extended.h"

#include <cmath>

// The functions of the software extended type.
//
// Sin, Pow and Atan2 are evaluated in a wider format, W: IEEE binary128 (113-bit significand),
// which is long double where the software type is needed (WebAssembly, aarch64), and GCC's
// __float128 where the software type is forced on x86 to test it. The argument converts to W
// exactly (64 bits fit in 113); W's function is within a few of its units, 2⁻¹¹² relative, of
// the true value, so its result y lies within 2⁻⁴⁸ of a 64-bit unit of the true value.
//
// Rounding y to 64 bits then gives the correctly rounded result unless a rounding boundary — a
// midpoint between two neighbouring 64-bit values — lies between y and the true value, i.e.
// unless y lies within that error of a midpoint. The conversion below rounds y exactly (no
// second rounding through an intermediate format: y's significand is split into its top 64
// bits and the exact remainder). Near a midpoint the two neighbours cannot be told apart with
// W's precision; of uniformly spread results, one in 2⁴⁰ lands within the band kept free
// below (far more than W's error), and no value the core forms comes near it. There y's own
// rounding is taken.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 113
using W = long double;
W WSin(W x) {
    return std::sin(x);
}
W WPow(W x, W y) {
    return std::pow(x, y);
}
W WAtan2(W y, W x) {
    return std::atan2(y, x);
}
W WScale(W x, int e) {
    return std::ldexp(x, e);
}
W WFraction(W x, int* e) {
    return std::frexp(x, e);
}
#elif defined(__SIZEOF_FLOAT128__) && defined(__GNUC__)
#include <quadmath.h>
using W = __float128;
W WSin(W x) {
    return sinq(x);
}
W WPow(W x, W y) {
    return powq(x, y);
}
W WAtan2(W y, W x) {
    return atan2q(y, x);
}
W WScale(W x, int e) {
    return ldexpq(x, e);
}
W WFraction(W x, int* e) {
    return frexpq(x, e);
}
#else
#error "the software extended type needs binary128 (long double or __float128) for its functions"
#endif

namespace {

// Distance from a midpoint, in 64-bit units, below which W's result cannot settle the rounding.
constexpr W UndecidedBand = 0x1p-40;

W ToWide(SoftExtended x) {
    if (x.isNan())
        return W(0) / W(0);
    if (x.isInfinite())
        return x.negative() ? -W(1) / W(0) : W(1) / W(0);
    const int k = x.biasedExponent() == 0 ? 1 : x.biasedExponent();
    const W magnitude = WScale(static_cast<W>(x.significand()), k - SoftExtended::Shift);
    return x.negative() ? -magnitude : magnitude;
}

SoftExtended FromWide(W y) {
    if (y != y)
        return SoftExtended::QuietNan();
    if (y == 0)
        return SoftExtended::FromBits(y < 0 || 1 / y < 0 ? 0x8000 : 0, 0);
    const bool negative = y < 0;
    if (negative)
        y = -y;
    int e = 0;
    const W fraction = WFraction(y, &e); // y = fraction · 2^e, fraction in [½, 1)
    if (e > 0x7fff)                      // beyond any finite W: infinity
        return SoftExtended::Infinity(negative);
    const W scaled = WScale(fraction, 64); // [2⁶³, 2⁶⁴), exact
    const auto whole = static_cast<std::uint64_t>(scaled);
    const W rest = scaled - static_cast<W>(whole); // exact: the bits below the 64th
    const bool half = rest >= W(0.5);
    const bool sticky = rest != 0 && rest != W(0.5);
    return SoftExtended::Pack(negative, e - 65, static_cast<SoftExtended::Wide>(whole) << 1 | (half ? 1 : 0),
                              sticky);
}

} // namespace

SoftExtended Sin(SoftExtended x) {
    return FromWide(WSin(ToWide(x)));
}

SoftExtended Pow(SoftExtended x, SoftExtended y) {
    return FromWide(WPow(ToWide(x), ToWide(y)));
}

SoftExtended Atan2(SoftExtended y, SoftExtended x) {
    return FromWide(WAtan2(ToWide(y), ToWide(x)));
}

SoftExtended Sqrt(SoftExtended a) {
    if (a.isNan() || (a.negative() && !a.isZero()))
        return SoftExtended::QuietNan();
    if (a.isZero() || a.isInfinite())
        return a;
    int k = a.biasedExponent() == 0 ? 1 : a.biasedExponent();
    std::uint64_t m = a.significand();
    while (!(m & SoftExtended::Lead)) {
        m <<= 1;
        --k;
    }
    // a = m · 2^t with m in [2⁶³, 2⁶⁴); n = m · 2^(64 or 63) makes the exponent even and the
    // root a 64-bit integer s = ⌊√n⌋ in [2⁶³, 2⁶⁴).
    const int t = k - SoftExtended::Shift;
    const int widen = (t % 2 == 0) ? 64 : 63;
    const SoftExtended::Wide n = static_cast<SoftExtended::Wide>(m) << widen;
    const double estimate = std::sqrt(static_cast<double>(n));
    auto s = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    // Newton's step from 53 correct bits gives more than 64; ⌊ ⌋ is then settled by ±1.
    s = static_cast<std::uint64_t>((static_cast<SoftExtended::Wide>(s) + n / s) / 2);
    while (static_cast<SoftExtended::Wide>(s) * s > n)
        --s;
    while (s != ~std::uint64_t{0} &&
           n - static_cast<SoftExtended::Wide>(s) * s > 2 * static_cast<SoftExtended::Wide>(s))
        ++s;
    // √n lies in [s, s + 1); it exceeds s + ½ exactly when n − s² > s (n − s² is an integer and
    // (s + ½)² = s² + s + ¼), and it is never s + ½ itself.
    const SoftExtended::Wide remainder = n - static_cast<SoftExtended::Wide>(s) * s;
    const bool half = remainder > s;
    return SoftExtended::Pack(false, (t - widen) / 2 - 1,
                              static_cast<SoftExtended::Wide>(s) << 1 | (half ? 1 : 0), remainder != 0);
}
