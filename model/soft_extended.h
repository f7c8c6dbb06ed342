#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "model/extended_format.h"
#include "model/two_words.h"

// std::bit_cast, which the C++ library of some toolchains of the WebAssembly build lacks; both
// compilers have the builtin behind it.
template <typename To, typename From> constexpr To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

// The x87 80-bit extended format in software: a sign, a 15-bit biased exponent and a 64-bit
// significand whose leading bit is stored (it is 1 for normal numbers, 0 for subnormals and
// zero), exactly the layout the x87 unit keeps in memory. Every operation rounds its exact
// result once, to nearest with ties to even, to 64 bits and the format's exponent range, with
// gradual underflow to the subnormals and overflow to infinity, as the unit does in its default
// mode (64-bit precision control). The exact results are formed in 128-bit integers of two
// 64-bit words (two_words.h), so no intermediate rounding can creep in. Their products and
// quotients come from the compiler's unsigned __int128 where the target multiplies 64 × 64 →
// 128 bits in one instruction, from 64-bit arithmetic elsewhere (WebAssembly, where the
// compiler's type would call a library routine for every product, quotient and shift); both
// give the same bits. GITTER_TWO_WORDS chooses the 64-bit arithmetic on any target, to test it
// in the whole core.
//
// value = significand · 2^(exponent − 16383 − 63) for exponents 1…32766; exponent 0 holds the
// subnormals (as exponent 1, leading bit 0) and zero; 32767 infinity (significand 2⁶³) and NaN.
class SoftExtended {
  public:
    using Wide = TwoWords;
    static constexpr int Bias = 16383;
    static constexpr int MaxExponent = 0x7fff;
    // An effective exponent k means a unit of the significand's last place worth 2^(k − Shift).
    static constexpr int Shift = Bias + 63;
    static constexpr std::uint64_t Lead = std::uint64_t{1} << 63;

    constexpr SoftExtended() = default;
    template <std::integral T> constexpr SoftExtended(T v) {
        if constexpr (std::is_signed_v<T>) {
            const bool negative = v < 0;
            const auto magnitude =
                negative ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
            *this = Pack(negative, 0, magnitude, false);
        } else {
            *this = Pack(false, 0, static_cast<std::uint64_t>(v), false);
        }
    }
    constexpr SoftExtended(double v) { *this = FromDouble(v); }
    constexpr SoftExtended(float v) : SoftExtended(static_cast<double>(v)) {}
    constexpr SoftExtended(long double v) { *this = FromLongDouble(v); }

    // The stored fields, as the x87 unit keeps them in memory.
    static constexpr SoftExtended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        SoftExtended r;
        r.se_ = signAndExponent;
        r.significand_ = significand;
        return r;
    }
    constexpr std::uint16_t signAndExponent() const { return se_; }
    constexpr std::uint64_t significand() const { return significand_; }

    constexpr bool negative() const { return (se_ & 0x8000) != 0; }
    constexpr int biasedExponent() const { return se_ & MaxExponent; }
    constexpr bool isNan() const { return biasedExponent() == MaxExponent && significand_ != Lead; }
    constexpr bool isInfinite() const { return biasedExponent() == MaxExponent && significand_ == Lead; }
    constexpr bool isFinite() const { return biasedExponent() != MaxExponent; }
    constexpr bool isZero() const { return biasedExponent() == 0 && significand_ == 0; }

    static constexpr SoftExtended Infinity(bool negative) {
        return FromBits(Sign(negative) | MaxExponent, Lead);
    }
    static constexpr SoftExtended QuietNan() { return FromBits(0xffff, 0xc000000000000000u); }

    // Rounds (−1)^negative · (m + sticky) · 2^e, where sticky stands for a nonzero amount below
    // the last place of m, to the format: the one rounding of every operation.
    static constexpr SoftExtended Pack(bool negative, int e, Wide m, bool sticky) {
        return PackWords(negative, e, m.high(), m.low(), sticky);
    }
    // The same with m in its two words, which WebAssembly passes in registers, not through memory.
    static constexpr SoftExtended PackWords(bool negative, int e, std::uint64_t high, std::uint64_t low,
                                            bool sticky) {
        // Normalised to the top bit at 127: the 64-bit significand is the high word, unit 2^(e + 64).
        if (high == 0) {
            if (low == 0)
                return FromBits(Sign(negative), 0); // sticky alone never occurs with m = 0
            high = low;
            low = 0;
            e -= 64;
        }
        if (const int shift = std::countl_zero(high); shift != 0) {
            high = high << shift | low >> (64 - shift);
            low <<= shift;
            e -= shift;
        }
        const int exponent = e + 64 + Shift;
        if (exponent <= 0)
            return PackSubnormal(negative, exponent, Wide::FromWords(high, low), sticky);
        return Round(negative, exponent, high, low, sticky);
    }
    // A significand with its bits below (rest) rounded to nearest, ties to even.
    static constexpr SoftExtended Round(bool negative, int exponent, std::uint64_t significand,
                                        std::uint64_t rest, bool sticky) {
        const bool half = (rest >> 63) != 0;
        const bool beyond = sticky || (rest << 1) != 0;
        if (half && (beyond || (significand & 1))) {
            ++significand;
            if (significand == 0) { // carried out of the 64 bits: 2⁶⁴ = 2⁶³ one binade up
                significand = Lead;
                ++exponent;
            } else if (exponent == 0 && significand == Lead) {
                exponent = 1; // the largest subnormal rounded up to the smallest normal
            }
        }
        if (exponent >= MaxExponent)
            return Infinity(negative);
        return FromBits(static_cast<std::uint16_t>(Sign(negative) | exponent), significand);
    }
    // Below the normal range, m normalised: the significand's unit is fixed at 2^(1 − Shift).
    static constexpr SoftExtended PackSubnormal(bool negative, int exponent, Wide m, bool sticky) {
        const int drop = 1 - exponent;
        if (drop >= 128) {
            sticky = true;
            m = 0;
        } else {
            sticky = sticky || (m << (128 - drop)) != 0;
            m >>= drop;
        }
        return Round(negative, 0, m.high(), m.low(), sticky);
    }

    friend constexpr SoftExtended operator-(SoftExtended a) {
        a.se_ ^= 0x8000;
        return a;
    }
    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
        const bool negative = a.negative() != b.negative();
        if (a.isNan() || b.isNan())
            return QuietNan();
        if (a.isInfinite() || b.isInfinite()) {
            if (a.isZero() || b.isZero())
                return QuietNan();
            return Infinity(negative);
        }
        const Wide product = Product(a.significand_, b.significand_);
        return Pack(negative, a.effectiveExponent() + b.effectiveExponent() - 2 * Shift, product, false);
    }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
        const bool negative = a.negative() != b.negative();
        if (a.isNan() || b.isNan() || (a.isInfinite() && b.isInfinite()) || (a.isZero() && b.isZero()))
            return QuietNan();
        if (a.isInfinite() || b.isZero())
            return Infinity(negative);
        if (b.isInfinite() || a.isZero())
            return FromBits(Sign(negative), 0);
        int ea = a.effectiveExponent(), eb = b.effectiveExponent();
        const std::uint64_t x = Normalised(a.significand_, ea), y = Normalised(b.significand_, eb);
        // q + r/y = x·2⁶⁴/y lies in (2⁶³, 2⁶⁵): with one more bit from the remainder and the rest
        // as sticky, the rounding sees the quotient exactly.
        const auto [q, remainder] = Divide(static_cast<Wide>(x) << 64, y);
        const Wide twice = static_cast<Wide>(remainder) << 1;
        const bool half = twice >= y;
        const bool sticky = twice != (half ? Wide{y} : Wide{0});
        return Pack(negative, ea - eb - 65, (q << 1) | (half ? 1 : 0), sticky);
    }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        if (a.isNan() || b.isNan())
            return false;
        if (a.isZero() && b.isZero())
            return true;
        return a.se_ == b.se_ && a.significand_ == b.significand_;
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
        if (a.isNan() || b.isNan())
            return std::partial_ordering::unordered;
        if (a.isZero() && b.isZero())
            return std::partial_ordering::equivalent;
        if (a.negative() != b.negative())
            return a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
        // The stored exponent and significand together order magnitudes (subnormals included).
        const auto ma = static_cast<Wide>(a.biasedExponent()) << 64 | a.significand_;
        const auto mb = static_cast<Wide>(b.biasedExponent()) << 64 | b.significand_;
        if (ma == mb)
            return std::partial_ordering::equivalent;
        return (ma < mb) != a.negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }

    // Rounded to nearest, ties to even (subnormal doubles included); exact the other way.
    explicit constexpr operator double() const;
    explicit constexpr operator float() const { return static_cast<float>(static_cast<double>(*this)); }
    explicit operator long double() const;
    // Truncation toward zero, as a static_cast of a floating-point value (in range) does.
    template <std::integral T> explicit constexpr operator T() const {
        return static_cast<T>(ToInteger(false));
    }
    // Rounded to nearest, ties to even; out of range gives the x87 unit's integer indefinite.
    constexpr std::int64_t roundToInteger() const { return ToInteger(true); }
    // ⌊x⌋ for finite |x| < 2⁶³, a zero always +0: what rounding to an integer and stepping down
    // from one above x gives, but by clearing the significand's fractional bits.
    constexpr SoftExtended floor() const {
        const int drop = Shift - effectiveExponent(); // the significand's bits below 1
        if (drop >= 64 || isZero())                   // |x| < 1
            return negative() && !isZero() ? SoftExtended(-1) : SoftExtended();
        if (drop <= 0)
            return *this; // an integer (finite values only)
        const std::uint64_t fraction = significand_ & ((std::uint64_t{1} << drop) - 1);
        if (fraction == 0)
            return *this;
        const std::uint64_t whole = significand_ - fraction;
        if (!negative())
            return FromBits(se_, whole);
        // Away from zero: one unit of the integer's place more, which may carry one binade up.
        return PackWords(true, effectiveExponent() - Shift,
                         whole + (std::uint64_t{1} << drop) < whole ? 1 : 0,
                         whole + (std::uint64_t{1} << drop), false);
    }

    // √x, correctly rounded: the integer square root of the significand, widened so that the
    // root has 64 bits, and its remainder tell the rounding exactly (a root never lies on a tie).
    friend SoftExtended Sqrt(SoftExtended a);

  private:
    std::uint64_t significand_ = 0;
    std::uint16_t se_ = 0;

#if defined(__SIZEOF_INT128__) && !defined(__wasm__) && !GITTER_TWO_WORDS
#define GITTER_WIDE_INT128 1
#endif
    // a · b, exactly.
    static constexpr Wide Product(std::uint64_t a, std::uint64_t b) {
#if GITTER_WIDE_INT128
        const auto p = static_cast<unsigned __int128>(a) * b;
        return Wide::FromWords(static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p));
#else
        return TwoWords::Product(a, b);
#endif
    }
    // n / d and its remainder.
    struct Division {
        Wide quotient;
        std::uint64_t remainder;
    };
    static constexpr Division Divide(Wide n, std::uint64_t d) {
#if GITTER_WIDE_INT128
        const auto wide = static_cast<unsigned __int128>(n.high()) << 64 | n.low();
        const auto q = wide / d;
        return {Wide::FromWords(static_cast<std::uint64_t>(q >> 64), static_cast<std::uint64_t>(q)),
                static_cast<std::uint64_t>(wide % d)};
#else
        const auto [quotient, remainder] = TwoWords::Divide(n, d);
        return {quotient, remainder};
#endif
    }
    static constexpr std::uint16_t Sign(bool negative) {
        return negative ? 0x8000 : 0;
    }
    // Subnormals count as exponent 1 with a leading 0.
    constexpr int effectiveExponent() const {
        return biasedExponent() == 0 ? 1 : biasedExponent();
    }
    static constexpr std::uint64_t Normalised(std::uint64_t significand, int& exponent) {
        const int shift = std::countl_zero(significand);
        exponent -= shift;
        return significand << shift;
    }

    static constexpr SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract) {
        if (subtract)
            b.se_ ^= 0x8000;
        if (a.isNan() || b.isNan())
            return QuietNan();
        if (a.isInfinite() || b.isInfinite()) {
            if (a.isInfinite() && b.isInfinite() && a.negative() != b.negative())
                return QuietNan();
            return a.isInfinite() ? a : b;
        }
        if (a.isZero() && b.isZero()) // −0 only for −0 + −0
            return FromBits(Sign(a.negative() && b.negative()), 0);
        int ea = a.effectiveExponent(), eb = b.effectiveExponent();
        if (ea < eb || (ea == eb && a.significand_ < b.significand_)) {
            std::swap(a, b);
            std::swap(ea, eb);
        }
        // The larger operand with 62 bits below its significand; the smaller shifted into that
        // room, whatever falls off kept as a sticky last bit. With 62 guard bits a sticky bit can
        // never reach the rounding position, even after the cancellation of a leading bit.
        const Wide ma = static_cast<Wide>(a.significand_) << 62;
        Wide mb = static_cast<Wide>(b.significand_) << 62;
        const int distance = ea - eb;
        if (distance >= 128) {
            mb = mb != 0 ? 1 : 0;
        } else if (distance > 0) {
            const bool lost = (mb << (128 - distance)) != 0;
            mb = (mb >> distance) | (lost ? 1 : 0);
        }
        const Wide sum = a.negative() == b.negative() ? ma + mb : ma - mb;
        if (sum == 0)
            return FromBits(0, 0); // an exact cancellation gives +0 when rounding to nearest
        return Pack(a.negative(), ea - Shift - 62, sum, false);
    }

    static constexpr SoftExtended FromDouble(double v) {
        const auto bits = BitCast<std::uint64_t>(v);
        const bool negative = (bits >> 63) != 0;
        const int exponent = static_cast<int>(bits >> 52 & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (exponent == 0x7ff)
            return fraction != 0 ? QuietNan() : Infinity(negative);
        if (exponent == 0)
            return Pack(negative, -1074, fraction, false);
        return Pack(negative, exponent - 1075, fraction | std::uint64_t{1} << 52, false);
    }

    static constexpr SoftExtended FromLongDouble(long double v);
    constexpr std::int64_t ToInteger(bool nearest) const;
};

constexpr SoftExtended::operator double() const {
    const std::uint64_t sign = negative() ? std::uint64_t{1} << 63 : 0;
    if (isNan())
        return std::numeric_limits<double>::quiet_NaN();
    if (isZero())
        return BitCast<double>(sign);
    const std::uint64_t infinity = sign | std::uint64_t{0x7ff} << 52;
    if (isInfinite())
        return BitCast<double>(infinity);
    int k = effectiveExponent();
    const std::uint64_t m = Normalised(significand_, k);
    // m · 2^(k − Shift) with m's top bit at 63: the value's binade is 2^(k − Shift + 63).
    const int binade = k - Shift + 63;
    // A double keeps 53 bits of a normal binade; below, its unit stays 2⁻¹⁰⁷⁴.
    const int drop = binade >= -1022 ? 11 : 11 + (-1022 - binade);
    if (drop > 64)
        return BitCast<double>(sign); // below half the smallest subnormal
    std::uint64_t r = drop == 64 ? 0 : m >> drop;
    const std::uint64_t halfBit = std::uint64_t{1} << (drop - 1);
    const std::uint64_t below = drop == 64 ? m : m & ((halfBit << 1) - 1);
    if (below >= halfBit && (below > halfBit || (r & 1)))
        ++r;
    if (binade < -1022) // a subnormal's bits are its significand; 2⁵² carries into the normals
        return BitCast<double>(sign | r);
    int field = binade + 1023;
    if (r == std::uint64_t{1} << 53) {
        r >>= 1;
        ++field;
    }
    if (field >= 0x7ff)
        return BitCast<double>(infinity);
    return BitCast<double>(sign | static_cast<std::uint64_t>(field) << 52 | (r - (std::uint64_t{1} << 52)));
}

constexpr SoftExtended SoftExtended::FromLongDouble(long double v) {
    if (v != v)
        return QuietNan();
    const bool negative = v < 0 || (v == 0 && 1 / v < 0);
    if (v == 0)
        return FromBits(Sign(negative), 0);
    if (negative)
        v = -v;
    if (v > std::numeric_limits<long double>::max())
        return Infinity(negative);
    // Scaled by powers of two (exact) into [2⁶³, 2⁶⁴); in a format with a longer significand
    // the fraction left over is what the rounding sees.
    int e = 0;
    while (v >= 0x1p127L) {
        v *= 0x1p-64L;
        e += 64;
    }
    while (v >= 0x1p64L) {
        v *= 0.5L;
        ++e;
    }
    while (v < 0x1p-64L) {
        v *= 0x1p64L;
        e -= 64;
    }
    while (v < 0x1p63L) {
        v *= 2;
        --e;
    }
    const auto whole = static_cast<std::uint64_t>(v);
    const long double fraction = v - static_cast<long double>(whole);
    const bool half = fraction >= 0.5L;
    const bool sticky = fraction != 0 && fraction != 0.5L;
    return Pack(negative, e - 1, static_cast<Wide>(whole) << 1 | (half ? 1 : 0), sticky);
}

inline SoftExtended::operator long double() const {
#if GITTER_X87_LONG_DOUBLE
    // The same 80 bits the unit stores.
    long double r = 0;
    std::memcpy(&r, &significand_, sizeof significand_);
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + sizeof significand_, &se_, sizeof se_);
    return r;
#else
    // Exact in any format with at least the 64 bits and the exponent range (binary128).
    if (isNan())
        return std::numeric_limits<long double>::quiet_NaN();
    if (isInfinite())
        return negative() ? -std::numeric_limits<long double>::infinity()
                          : std::numeric_limits<long double>::infinity();
    long double r = static_cast<long double>(significand_);
    int scale = effectiveExponent() - Shift;
    for (; scale > 0; --scale)
        r *= 2;
    for (; scale < 0; ++scale)
        r *= 0.5L;
    return negative() ? -r : r;
#endif
}

constexpr std::int64_t SoftExtended::ToInteger(bool nearest) const {
    constexpr auto Indefinite = std::numeric_limits<std::int64_t>::min();
    if (!isFinite())
        return Indefinite;
    const int k = effectiveExponent();
    // value = significand · 2^(k − Shift); a right shift of Shift − k bits leaves the integer part.
    const int drop = Shift - k;
    std::uint64_t magnitude = 0;
    if (drop <= 0) {
        return Indefinite; // |v| ≥ 2⁶³
    } else if (drop > 64) {
        magnitude = 0; // below ½: rounds and truncates to 0
    } else {
        magnitude = drop == 64 ? 0 : significand_ >> drop;
        if (nearest) {
            const std::uint64_t halfBit = std::uint64_t{1} << (drop - 1);
            const std::uint64_t below = drop == 64 ? significand_ : significand_ & ((halfBit << 1) - 1);
            if (below >= halfBit && (below > halfBit || (magnitude & 1)))
                ++magnitude;
        }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return Indefinite; // rounded up to 2⁶³
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative() ? -value : value;
}

// The functions the core calls, correctly rounded to the 64-bit significand
// (soft_extended_math.cpp).
SoftExtended Sin(SoftExtended x);
SoftExtended Pow(SoftExtended x, SoftExtended y);
SoftExtended Atan2(SoftExtended y, SoftExtended x);
