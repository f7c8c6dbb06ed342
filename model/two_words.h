#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

// An unsigned 128-bit integer in two 64-bit words, for the software extended type on targets
// without a 64 × 64 → 128-bit multiply. On WebAssembly the compiler turns every operation on
// unsigned __int128 but addition and comparison into a library call (__multi3, __udivti3 and
// __umodti3, the shifts __ashlti3 and __lshrti3) whose result comes back through memory; in
// the software type's every operation. Here a product is built from four 32 × 32 → 64-bit
// partial products, a shift from word shifts, and a quotient by a 64-bit divisor from long
// division in 32-bit digits, all with the target's own 64-bit instructions. Every operation is
// exact (arithmetic modulo 2¹²⁸, as unsigned __int128's), so the software type computes the
// same bits with either.
//
// Only what the software type needs is here: values from non-negative integers, shifts by
// 0…127 bits, division and remainder by a nonzero 64-bit divisor.
class TwoWords {
  public:
    constexpr TwoWords() = default;
    template <std::integral T> constexpr TwoWords(T v) : low_(static_cast<std::uint64_t>(v)) {}
    static constexpr TwoWords FromWords(std::uint64_t high, std::uint64_t low) {
        TwoWords r;
        r.high_ = high;
        r.low_ = low;
        return r;
    }
    constexpr std::uint64_t high() const { return high_; }
    constexpr std::uint64_t low() const { return low_; }
    // The low 64 bits, as a cast of unsigned __int128 gives them.
    template <std::integral T> explicit constexpr operator T() const { return static_cast<T>(low_); }

    // a · b exactly: the four products of the 32-bit halves, the middle ones added in with
    // their carries (each partial product is below 2⁶⁴, the middle sum below 3 · 2³²).
    static constexpr TwoWords Product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t Half = 0xffffffffu;
        const std::uint64_t a0 = a & Half, a1 = a >> 32, b0 = b & Half, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & Half) + (p10 & Half);
        return FromWords(p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), middle << 32 | (p00 & Half));
    }

    friend constexpr TwoWords operator+(TwoWords a, TwoWords b) {
        const std::uint64_t low = a.low_ + b.low_;
        return FromWords(a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low);
    }
    friend constexpr TwoWords operator-(TwoWords a, TwoWords b) {
        return FromWords(a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_);
    }
    // Modulo 2¹²⁸: the high words' products fall off but for their low halves.
    friend constexpr TwoWords operator*(TwoWords a, TwoWords b) {
        const TwoWords low = Product(a.low_, b.low_);
        return FromWords(low.high_ + a.high_ * b.low_ + a.low_ * b.high_, low.low_);
    }
    // a / d and a % d for d ≠ 0 (below the class).
    static constexpr struct TwoWordsDivision Divide(TwoWords a, std::uint64_t d);
    friend constexpr TwoWords operator/(TwoWords a, std::uint64_t d);
    friend constexpr std::uint64_t operator%(TwoWords a, std::uint64_t d);

    friend constexpr TwoWords operator<<(TwoWords a, int s) {
        if (s == 0)
            return a;
        if (s >= 64)
            return FromWords(a.low_ << (s - 64), 0);
        return FromWords(a.high_ << s | a.low_ >> (64 - s), a.low_ << s);
    }
    friend constexpr TwoWords operator>>(TwoWords a, int s) {
        if (s == 0)
            return a;
        if (s >= 64)
            return FromWords(0, a.high_ >> (s - 64));
        return FromWords(a.high_ >> s, a.low_ >> s | a.high_ << (64 - s));
    }
    friend constexpr TwoWords operator|(TwoWords a, TwoWords b) {
        return FromWords(a.high_ | b.high_, a.low_ | b.low_);
    }

    constexpr TwoWords& operator+=(TwoWords b) { return *this = *this + b; }
    constexpr TwoWords& operator-=(TwoWords b) { return *this = *this - b; }
    constexpr TwoWords& operator|=(TwoWords b) { return *this = *this | b; }
    constexpr TwoWords& operator<<=(int s) { return *this = *this << s; }
    constexpr TwoWords& operator>>=(int s) { return *this = *this >> s; }

    friend constexpr bool operator==(TwoWords a, TwoWords b) = default;
    friend constexpr std::strong_ordering operator<=>(TwoWords a, TwoWords b) {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

    // Leading zero bits, 128 for zero.
    friend constexpr int CountLeadingZeros(TwoWords a) {
        return a.high_ != 0 ? std::countl_zero(a.high_) : 64 + std::countl_zero(a.low_);
    }

  private:
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;

    // (u1 · 2⁶⁴ + u0) / v for u1 < v, whose quotient fits 64 bits; u1 receives the remainder.
    // Schoolbook division of 32-bit digits with v normalised to its top bit: each quotient digit
    // estimated from the two leading digits and the leading digit of v is at most 2 too large,
    // and the second digit of v corrects it (long division as in Knuth's algorithm D).
    static constexpr std::uint64_t DivideTwoDigits(std::uint64_t& u1, std::uint64_t u0, std::uint64_t v) {
        constexpr std::uint64_t Base = std::uint64_t{1} << 32;
        const int s = std::countl_zero(v);
        v <<= s;
        const std::uint64_t vHigh = v >> 32, vLow = v & (Base - 1);
        const std::uint64_t u32 = s == 0 ? u1 : (u1 << s | u0 >> (64 - s));
        const std::uint64_t u10 = u0 << s;
        const std::uint64_t uHigh = u10 >> 32, uLow = u10 & (Base - 1);
        const auto digit = [&](std::uint64_t top, std::uint64_t next) {
            std::uint64_t q = top / vHigh, rest = top - q * vHigh;
            while (q >= Base || q * vLow > (rest << 32 | next)) {
                --q;
                rest += vHigh;
                if (rest >= Base)
                    break;
            }
            return q;
        };
        const std::uint64_t q1 = digit(u32, uHigh);
        const std::uint64_t u21 = (u32 << 32) + uHigh - q1 * v; // the partial remainder, below v
        const std::uint64_t q0 = digit(u21, uLow);
        u1 = ((u21 << 32) + uLow - q0 * v) >> s;
        return q1 << 32 | q0;
    }
};

struct TwoWordsDivision {
    TwoWords quotient;
    std::uint64_t remainder;
};

// The high word's quotient and remainder directly, then the remainder and the low word, a
// two-digit number below d · 2⁶⁴, by long division.
constexpr TwoWordsDivision TwoWords::Divide(TwoWords a, std::uint64_t d) {
    if (a.high_ == 0)
        return {a.low_ / d, a.low_ % d};
    const std::uint64_t high = a.high_ / d;
    std::uint64_t remainder = a.high_ % d;
    const std::uint64_t low = DivideTwoDigits(remainder, a.low_, d);
    return {FromWords(high, low), remainder};
}
constexpr TwoWords operator/(TwoWords a, std::uint64_t d) {
    return TwoWords::Divide(a, d).quotient;
}
constexpr std::uint64_t operator%(TwoWords a, std::uint64_t d) {
    return TwoWords::Divide(a, d).remainder;
}
