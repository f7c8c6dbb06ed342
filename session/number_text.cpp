#include "session/number_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Enough digits to write any finite double's binary value exactly: rounding can then look at
// the true digits behind the last one kept, so a halfway value is known to be one.
constexpr int ExactDecimals = 1100;

std::string WithSeparator(std::string text, std::string_view separator) {
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, separator);
    return text;
}

} // namespace

std::string FixedText(double value, int decimals, std::string_view separator) {
    if (!std::isfinite(value))
        return WithSeparator(std::to_string(value), separator);
    std::vector<char> exact(ExactDecimals + 320);
    std::snprintf(exact.data(), exact.size(), "%.*f", ExactDecimals, std::fabs(value));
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
