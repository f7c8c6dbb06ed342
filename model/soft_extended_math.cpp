#include "model/soft_extended.h"

#include "model/double_double_sine.h"

#include <cmath>

// The functions of the software extended type. Sin, Pow and Atan2 are correctly rounded to
// the format, evaluated either in binary128 or with MPFR, as the build chooses
// (model/CMakeLists.txt).
//
// In binary128: Sin, Pow and Atan2 are evaluated in a wider format, W: IEEE binary128 (113-bit
// significand), which is long double where the software type is needed (WebAssembly, aarch64),
// and GCC's __float128 where the software type is forced on x86 to test it. The argument converts to W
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
#if GITTER_SOFT_FUNCTIONS_MPFR

// With MPFR: where there is no binary128 (long double plain double, no __float128: MSVC, Apple
// silicon), or with GITTER_BINARY128=OFF, which tests this path on x86. The argument converts
// to MPFR exactly (its 64 bits at precision 64); MPFR's exponent range is narrowed to the
// format's own and each function rounds its exact result to nearest once, to 64 bits in that
// range, which MPFR guarantees for every function it has. Results below the normal range then
// take the subnormals' fewer bits in mpfr_subnormalize, which knows from the first rounding's
// direction (its ternary value) whether the exact result lay above, on or below the
// representable value and so rounds as if from the exact result: one rounding in all. A result
// is therefore correctly rounded by construction, with no band of undecided cases.
#define MPFR_USE_INTMAX_T // mpfr_set_uj_2exp and mpfr_get_uj
#include <mpfr.h>

#include <mutex>

namespace {

// The format in MPFR's terms, values m · 2^e with m in [½, 1): 64-bit significands, normal
// numbers from 2⁻¹⁶³⁸² = ½ · 2⁻¹⁶³⁸¹ to just below 2¹⁶³⁸⁴, subnormals down to 2⁻¹⁶⁴⁴⁵. For
// mpfr_subnormalize the least exponent is that of the smallest subnormal, 63 below the normals'.
constexpr mpfr_prec_t Precision = 64;
constexpr mpfr_exp_t LeastExponent = -16381 - (Precision - 1);
constexpr mpfr_exp_t GreatestExponent = 16384;

// MPFR's exponent range and constant caches are per thread where it was built with thread-local
// storage (the usual build); without it they are shared, so the calls take turns.
std::mutex sharedMpfr;

// The format's exponent range for one evaluation, the caller's restored after it.
class FormatRange {
  public:
    FormatRange() : lock_(sharedMpfr, std::defer_lock), emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        if (!mpfr_buildopt_tls_p())
            lock_.lock();
        mpfr_set_emin(LeastExponent);
        mpfr_set_emax(GreatestExponent);
    }
    ~FormatRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    FormatRange(const FormatRange&) = delete;
    FormatRange& operator=(const FormatRange&) = delete;

  private:
    std::unique_lock<std::mutex> lock_;
    mpfr_exp_t emin_, emax_;
};

// MPFR keeps π and the like per thread once computed; a thread's copies go with the thread (the
// strips' helper thread is started anew for every strip). Without thread-local storage the one
// shared copy stays.
struct ThreadCaches {
    bool used = false;
    ~ThreadCaches() {
        if (used && mpfr_buildopt_tls_p())
            mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
    }
};
thread_local ThreadCaches threadCaches;

struct Number {
    mpfr_t v;
    Number() { mpfr_init2(v, Precision); }
    explicit Number(SoftExtended x) : Number() {
        if (x.isNan()) {
            mpfr_set_nan(v);
        } else if (x.isInfinite()) {
            mpfr_set_inf(v, x.negative() ? -1 : 1);
        } else if (x.isZero()) {
            mpfr_set_zero(v, x.negative() ? -1 : 1);
        } else {
            const int k = x.biasedExponent() == 0 ? 1 : x.biasedExponent();
            mpfr_set_uj_2exp(v, x.significand(), k - SoftExtended::Shift, MPFR_RNDN); // exact
            if (x.negative())
                mpfr_neg(v, v, MPFR_RNDN);
        }
    }
    ~Number() { mpfr_clear(v); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    // The value, already one of the format's: r = m · 2^(e − 64) with m an integer below 2⁶⁴.
    SoftExtended extended() const {
        if (mpfr_nan_p(v))
            return SoftExtended::QuietNan();
        const bool negative = mpfr_signbit(v) != 0;
        if (mpfr_inf_p(v))
            return SoftExtended::Infinity(negative);
        if (mpfr_zero_p(v))
            return SoftExtended::FromBits(negative ? 0x8000 : 0, 0);
        const mpfr_exp_t e = mpfr_get_exp(v);
        Number m;
        mpfr_mul_2si(m.v, v, Precision - e, MPFR_RNDN); // exact, into [2⁶³, 2⁶⁴)
        mpfr_abs(m.v, m.v, MPFR_RNDN);
        const auto whole = static_cast<std::uint64_t>(mpfr_get_uj(m.v, MPFR_RNDN));
        return SoftExtended::Pack(negative, static_cast<int>(e - Precision), whole, false); // exact
    }
};

// f(result, arguments…, rounding) rounded once to the format.
template <typename F, typename... Arguments> SoftExtended Rounded(F f, Arguments... arguments) {
    threadCaches.used = true; // this thread's caches to be freed when it ends
    const FormatRange range;
    Number result;
    const int direction = f(result.v, Number(arguments).v..., MPFR_RNDN);
    mpfr_subnormalize(result.v, direction, MPFR_RNDN);
    return result.extended();
}

} // namespace

SoftExtended SinFallback(SoftExtended x) {
    return Rounded(mpfr_sin, x);
}

SoftExtended Pow(SoftExtended x, SoftExtended y) {
    return Rounded(mpfr_pow, x, y);
}

SoftExtended Atan2(SoftExtended y, SoftExtended x) {
    return Rounded(mpfr_atan2, y, x);
}

#else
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
#error "no binary128 for the software extended type's functions: configure with GITTER_BINARY128=OFF"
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
    if (y == W(1) / W(0)) // an overflow in W (the same exponent range) or an exact infinity
        return SoftExtended::Infinity(negative);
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

SoftExtended SinFallback(SoftExtended x) {
    return FromWide(WSin(ToWide(x)));
}

SoftExtended Pow(SoftExtended x, SoftExtended y) {
    return FromWide(WPow(ToWide(x), ToWide(y)));
}

SoftExtended Atan2(SoftExtended y, SoftExtended x) {
    return FromWide(WAtan2(ToWide(y), ToWide(x)));
}

#endif

// Most arguments are settled by the double-double evaluation, with the same result.
SoftExtended Sin(SoftExtended x) {
    if (const auto fast = DoubleDoubleSin(x))
        return *fast;
    return SinFallback(x);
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
    using Wide = SoftExtended::Wide;
    const Wide n = static_cast<Wide>(m) << widen;
    const double estimate = std::sqrt(std::ldexp(static_cast<double>(m), widen)); // n rounded once to double
    auto s = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    // Newton's step from 53 correct bits gives more than 64; ⌊ ⌋ is then settled by ±1.
    s = static_cast<std::uint64_t>((static_cast<Wide>(s) + SoftExtended::Divide(n, s).quotient) >> 1);
    while (SoftExtended::Product(s, s) > n)
        --s;
    while (s != ~std::uint64_t{0} && n - SoftExtended::Product(s, s) > static_cast<Wide>(s) << 1)
        ++s;
    // √n lies in [s, s + 1); it exceeds s + ½ exactly when n − s² > s (n − s² is an integer and
    // (s + ½)² = s² + s + ¼), and it is never s + ½ itself.
    const Wide remainder = n - SoftExtended::Product(s, s);
    const bool half = remainder > s;
    return SoftExtended::Pack(false, (t - widen) / 2 - 1, static_cast<Wide>(s) << 1 | (half ? 1 : 0),
                              remainder != 0);
}
