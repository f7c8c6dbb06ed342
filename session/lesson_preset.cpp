#include "session/lesson_preset.h"

#include <algorithm>

namespace {

// Decimals of each bar's step in the readout's unit: g in 0.01 µm, b in 0.1 µm, λ in 1 nm, N in 1.
int StepDecimals(Parameter p) {
    switch (p) {
    case Parameter::GratingConstant:
        return 2;
    case Parameter::SlitWidth:
        return 1;
    case Parameter::Wavelength:
    case Parameter::SlitCount:
        break;
    }
    return 0;
}

// A position as the readout writes it, with a decimal point: 1000 of g is "10.00".
std::string ValueText(int position, int decimals) {
    std::string digits = std::to_string(position);
    if (decimals == 0)
        return digits;
    while (static_cast<int>(digits.size()) <= decimals)
        digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - decimals, '.');
    return digits;
}

constexpr std::string_view Names[] = {"mono",    "white",   "hydrogen", "helium",
                                      "mercury", "cadmium", "lithium",  "sodium"};

} // namespace

std::string_view OptionName(Parameter p) {
    switch (p) {
    case Parameter::GratingConstant:
        return "grating-constant";
    case Parameter::SlitWidth:
        return "slit-width";
    case Parameter::Wavelength:
        return "wavelength";
    case Parameter::SlitCount:
        break;
    }
    return "slits";
}

ValueRange AllowedValues(Parameter p) {
    const ScrollScale& scale = ScaleOf(p);
    const int decimals = StepDecimals(p);
    const char* unit = p == Parameter::SlitCount ? "" : p == Parameter::Wavelength ? "nm" : "µm";
    return {ValueText(scale.minimum, decimals), ValueText(scale.maximum, decimals), ValueText(1, decimals),
            unit};
}

// Read digit by digit, so that a value is on a step exactly or not at all; no binary fraction
// stands between "0.29" and position 29.
std::optional<int> PositionFromText(Parameter p, std::string_view text) {
    const int decimals = StepDecimals(p);
    long long position = 0;
    int fractionDigits = -1; // -1: before the separator
    bool anyDigit = false;
    for (const char c : text) {
        if ((c == '.' || c == ',') && fractionDigits < 0) {
            fractionDigits = 0;
            continue;
        }
        if (c < '0' || c > '9') // ASCII digits whatever the process locale
            return std::nullopt;
        anyDigit = true;
        if (fractionDigits >= 0 && ++fractionDigits > decimals) {
            if (c != '0') // between two steps of the bar
                return std::nullopt;
            continue;
        }
        position = position * 10 + (c - '0');
        if (position > 1'000'000)
            return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;
    for (int d = fractionDigits < 0 ? 0 : std::min(fractionDigits, decimals); d < decimals; ++d)
        position *= 10;
    const ScrollScale& scale = ScaleOf(p);
    if (position < scale.minimum || position > scale.maximum)
        return std::nullopt;
    return static_cast<int>(position);
}

std::optional<LightSource> SourceFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(Names); ++i)
        if (name == Names[i])
            return static_cast<LightSource>(i);
    return std::nullopt;
}

std::string_view SourceName(LightSource source) {
    return Names[static_cast<std::size_t>(source)];
}
