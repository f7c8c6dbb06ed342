#include "session/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// Every digit here comes from the double's binary value by integer arithmetic. The C library's
// printf family is avoided on purpose: its decimal point follows LC_NUMERIC, which a Qt program
// takes from the user's environment, so on a German system it writes commas of its own.

namespace {

// A double's exact value in decimal: `digits` with the decimal point `fractionDigits` places from
// the right. Every finite double is m·2^e with an integer m; for e < 0 that is m·5^−e / 10^−e, so
// the digits are those of the integer m·5^−e (at most 767 of them), held in base 10⁹ limbs.
struct ExactDecimal {
    std::string digits; // no leading zeros but the one before the point
    int fractionDigits = 0;

    std::string integerPart() const { return digits.substr(0, digits.size() - fractionDigits); }
    // The k-th digit after the point (0-based), zero beyond the exact expansion.
    char fraction(int k) const {
        return k < fractionDigits ? digits[digits.size() - fractionDigits + k] : '0';
    }
};

constexpr std::uint32_t LimbBase = 1000000000;

void MultiplyLimbs(std::vector<std::uint32_t>& limbs, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % LimbBase);
        carry = product / LimbBase;
    }
    while (carry) {
        limbs.push_back(static_cast<std::uint32_t>(carry % LimbBase));
        carry /= LimbBase;
    }
}

ExactDecimal ExactDigits(double magnitude) {
    if (magnitude == 0) // the centre column and the zero row: no expansion to make
        return {"0", 0};
    std::uint64_t bits; // std::bit_cast is missing from the page's C++ library
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>(bits >> 52 & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074; // subnormal: m·2^−1074
    if (biased) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    std::vector<std::uint32_t> limbs{static_cast<std::uint32_t>(m % LimbBase),
                                     static_cast<std::uint32_t>(m / LimbBase % LimbBase),
                                     static_cast<std::uint32_t>(m / LimbBase / LimbBase)};
    // 2^31 and 5^13 are the largest powers below 2^32; a limb times either fits in 64 bits.
    const std::uint32_t factor = e >= 0 ? 2 : 5;
    const int step = e >= 0 ? 31 : 13;
    for (int left = std::abs(e); left > 0; left -= step) {
        std::uint32_t power = 1;
        for (int i = std::min(left, step); i > 0; --i)
            power *= factor;
        MultiplyLimbs(limbs, power);
    }

    ExactDecimal exact;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        std::string part(9, '0');
        for (std::uint32_t v = *limb, i = 9; i-- > 0; v /= 10)
            part[i] = static_cast<char>('0' + v % 10);
        exact.digits += part;
    }
    exact.fractionDigits = e < 0 ? -e : 0;
    // No leading zeros, but at least one digit before the point.
    exact.digits.erase(0, std::min(exact.digits.find_first_not_of('0'), exact.digits.size()));
    const std::size_t least = static_cast<std::size_t>(exact.fractionDigits) + 1;
    if (exact.digits.size() < least)
        exact.digits.insert(0, least - exact.digits.size(), '0');
    return exact;
}

// Adds one unit in the last place to a string of decimal digits; "999" becomes "1000".
void RoundUp(std::string& digits) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
}

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
}

} // namespace

std::string FixedText(double value, int decimals, std::string_view separator) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const ExactDecimal exact = ExactDigits(std::fabs(value));
    // The kept digits without the point, then half away from zero on the first dropped digit:
    // the expansion is exact, so a dropped "5" followed by anything is at least halfway.
    std::string kept = exact.integerPart();
    for (int k = 0; k < decimals; ++k)
        kept += exact.fraction(k);
    if (exact.fraction(decimals) >= '5')
        RoundUp(kept);
    std::string text = kept.substr(0, kept.size() - decimals);
    if (decimals > 0)
        text.append(separator).append(kept, kept.size() - decimals);
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero)
        text.insert(text.begin(), '-');
    return text;
}

namespace {
std::string SignificantText(double value, int significant, std::string_view separator) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0)
        return sign + "0";
    const ExactDecimal exact = ExactDigits(std::fabs(value));
    // All digits from the first significant one, and the decimal exponent of that digit.
    const std::size_t first = exact.digits.find_first_not_of('0');
    int exponent = static_cast<int>(exact.digits.size()) - exact.fractionDigits - 1 - static_cast<int>(first);
    std::string all = exact.digits.substr(first);
    std::string digits = all.substr(0, significant);
    digits.resize(significant, '0');
    // Correct rounding to nearest, a tie to even, on the exact expansion.
    if (all.size() > static_cast<std::size_t>(significant)) {
        const char next = all[significant];
        const bool beyond = all.find_first_not_of('0', significant + 1) != std::string::npos;
        if (next > '5' || (next == '5' && (beyond || (digits.back() - '0') % 2 == 1))) {
            RoundUp(digits);
            if (digits.size() > static_cast<std::size_t>(significant)) {
                digits.pop_back();
                ++exponent;
            }
        }
    }
    const auto withoutTrailingZeros = [&separator](std::string whole, std::string fraction) {
        fraction.erase(fraction.find_last_not_of('0') + 1);
        return fraction.empty() ? whole : whole.append(separator).append(fraction);
    };
    // Plain notation while the exponent is in [−4, 15), scientific otherwise.
    if (exponent >= -4 && exponent < significant) {
        if (exponent >= 0)
            return sign + withoutTrailingZeros(digits.substr(0, exponent + 1), digits.substr(exponent + 1));
        return sign + withoutTrailingZeros("0", std::string(-exponent - 1, '0') + digits);
    }
    const std::string exponentDigits = IntegerText(std::abs(exponent));
    return sign + withoutTrailingZeros(digits.substr(0, 1), digits.substr(1)) + (exponent < 0 ? "E-" : "E+") +
           (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
}
} // namespace

std::string GeneralText(double value, std::string_view separator) {
    return SignificantText(value, 15, separator);
}

// 17 significant digits single out every double.
std::string FullPrecisionText(double value, std::string_view separator) {
    return SignificantText(value, 17, separator);
}

std::string IntegerText(int value) {
    char text[16];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}
