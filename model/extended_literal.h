#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "model/soft_extended.h"

// A floating literal's text (decimal or hexadecimal, as C++ writes it, without its suffix) read
// into the software extended type, rounded once to nearest with ties to even: the value the
// compiler gives a long double literal where long double is the x87 format. Where long double
// is narrower (plain double), the compiler's own reading would round to 53 bits before the
// software type saw the value, so the core's literals (the suffix _ext, extended.h) are read
// from their text by this, at compile time.
//
// The text is an exact fraction N / M · 2^e. Scaled so that the quotient has 66 or 67 bits, its
// integer part and whether a remainder is left tell Pack everything the rounding needs.

// The natural numbers the fraction needs: up to 2304 bits, enough for 10^±600.
class LiteralNatural {
  public:
    static constexpr int Limbs = 72;

    constexpr LiteralNatural(std::uint32_t v = 0) { limbs_[0] = v; }

    constexpr bool isZero() const { return bitLength() == 0; }
    constexpr int bitLength() const {
        for (int i = Limbs - 1; i >= 0; --i)
            if (limbs_[i] != 0)
                return 32 * i + std::bit_width(limbs_[i]);
        return 0;
    }
    // this · factor + add
    constexpr void multiplyAdd(std::uint32_t factor, std::uint32_t add) {
        std::uint64_t carry = add;
        for (auto& limb : limbs_) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0)
            throw std::out_of_range("literal beyond the extended range");
    }
    constexpr void shiftLeft(int n) {
        if (bitLength() + n > 32 * Limbs)
            throw std::out_of_range("literal beyond the extended range");
        for (; n >= 32; n -= 32) {
            for (int i = Limbs - 1; i > 0; --i)
                limbs_[i] = limbs_[i - 1];
            limbs_[0] = 0;
        }
        if (n > 0) {
            for (int i = Limbs - 1; i > 0; --i)
                limbs_[i] = limbs_[i] << n | limbs_[i - 1] >> (32 - n);
            limbs_[0] <<= n;
        }
    }
    constexpr void halve() {
        for (int i = 0; i < Limbs - 1; ++i)
            limbs_[i] = limbs_[i] >> 1 | limbs_[i + 1] << 31;
        limbs_[Limbs - 1] >>= 1;
    }
    constexpr bool operator>=(const LiteralNatural& b) const {
        for (int i = Limbs - 1; i >= 0; --i)
            if (limbs_[i] != b.limbs_[i])
                return limbs_[i] > b.limbs_[i];
        return true;
    }
    constexpr LiteralNatural& operator-=(const LiteralNatural& b) { // b ≤ this
        std::int64_t borrow = 0;
        for (int i = 0; i < Limbs; ++i) {
            const std::int64_t d = std::int64_t{limbs_[i]} - b.limbs_[i] - borrow;
            borrow = d < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        return *this;
    }

  private:
    std::array<std::uint32_t, Limbs> limbs_{};
};

constexpr SoftExtended ExtendedFromText(std::string_view text) {
    const bool hexadecimal = text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::uint32_t base = hexadecimal ? 16 : 10;
    LiteralNatural n;
    std::size_t i = hexadecimal ? 2 : 0;
    int fractionDigits = 0;
    bool fraction = false;
    auto digit = [&](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (hexadecimal && c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (hexadecimal && c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'')
            continue; // a digit separator
        if (c == '.') {
            fraction = true;
            continue;
        }
        const int d = digit(c);
        if (d < 0)
            break;
        n.multiplyAdd(base, static_cast<std::uint32_t>(d));
        fractionDigits += fraction ? 1 : 0;
    }
    int exponent = 0; // of 10, or of 2 after a 'p'
    if (i < text.size()) {
        const char marker = text[i];
        if (hexadecimal ? (marker != 'p' && marker != 'P') : (marker != 'e' && marker != 'E'))
            throw std::invalid_argument("not a floating literal");
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (i == text.size())
            throw std::invalid_argument("not a floating literal");
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                throw std::invalid_argument("not a floating literal");
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > 100000)
                throw std::out_of_range("literal beyond the extended range");
        }
        if (negative)
            exponent = -exponent;
    }
    if (n.isZero())
        return SoftExtended::FromBits(0, 0);

    // value = n / m · 2^binary
    LiteralNatural m = 1;
    int binary = 0;
    if (hexadecimal) {
        binary = exponent - 4 * fractionDigits;
    } else {
        const int decimal = exponent - fractionDigits;
        for (int k = 0; k < (decimal < 0 ? -decimal : decimal); ++k)
            (decimal < 0 ? m : n).multiplyAdd(10, 0);
    }
    // Scaled so that n / m lies in [2⁶⁵, 2⁶⁷): its bit lengths then differ by exactly 66.
    const int scale = 66 - (n.bitLength() - m.bitLength());
    if (scale >= 0)
        n.shiftLeft(scale);
    else
        m.shiftLeft(-scale);
    binary -= scale;
    // The quotient bit by bit, from 2⁶⁷ down; n keeps the remainder.
    m.shiftLeft(67);
    SoftExtended::Wide quotient = 0;
    for (int bit = 67; bit >= 0; --bit) {
        if (n >= m) {
            n -= m;
            quotient |= SoftExtended::Wide{1} << bit;
        }
        m.halve();
    }
    return SoftExtended::Pack(false, binary, quotient, !n.isZero());
}
