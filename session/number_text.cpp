#include "session/number_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Enough decimals to write a double's binary value exactly, so that rounding can look at the
// true digits behind the last one kept and a halfway value is known to be one. A double of
// magnitude at least 2⁻¹⁷ has no bit below 2⁻⁶⁹, hence at most 69 decimals: every readout;
// smaller ones may need up to 1074.
constexpr int ReadoutDecimals = 70;
constexpr int AnyDecimals = 1075;
constexpr double SmallestReadout = 0x1p-17;

std::string WithSeparator(std::string text, std::string_view separator) {
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, separator);
    return text;
}

} // namespace

std::string FixedText(double value, int decimals, std::string_view separator) {
    if (!std::isfinite(value))
        return WithSeparator(std::to_string(value), separator);
    const double magnitude = std::fabs(value);
    const int exactDecimals = magnitude == 0 || magnitude >= SmallestReadout ? ReadoutDecimals : AnyDecimals;
    std::vector<char> exact(static_cast<std::size_t>(exactDecimals) + 320);
    std::snprintf(exact.data(), exact.size(), "%.*f", exactDecimals, magnitude);
    std::string digits(exact.data());
    const std::size_t point = digits.find('.');
    // The kept digits without the point, then half away from zero on the first dropped digit.
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
    if (digits[point + 1 + decimals] >= '5') {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    std::string text = kept.substr(0, kept.size() - decimals);
    if (decimals > 0)
        text += "." + kept.substr(kept.size() - decimals);
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero)
        text.insert(text.begin(), '-');
    return WithSeparator(text, separator);
}

std::string GeneralText(double value, std::string_view separator) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15G", value);
    return WithSeparator(text, separator);
}

std::string IntegerText(int value) {
    return std::to_string(value);
}
