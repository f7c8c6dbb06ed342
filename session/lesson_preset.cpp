#include "session/lesson_preset.h"

#include "session/light_sources.h"
#include "session/unknown_lamp.h"

#include <algorithm>

namespace {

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

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Form encoding as browsers write it: "+" is a space, "%hh" a byte; a stray "%" stays itself.
std::string Decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// An item as a refusal names it: decoded, but a NUL byte as "%00", since the page's notice is a C
// string that would end there.
std::string Shown(std::string item) {
    for (std::size_t at = item.find('\0'); at != std::string::npos; at = item.find('\0', at + 3))
        item.replace(at, 1, "%00");
    return item;
}

// A single-slit value: nothing for one that is neither yes nor no.
std::optional<bool> Tick(std::string_view value) {
    for (std::string_view yes : {"", "1", "true", "yes", "ja"})
        if (value == yes)
            return true;
    for (std::string_view no : {"0", "false", "no", "nein"})
        if (value == no)
            return false;
    return std::nullopt;
}

// One "key=value" item into the preset; false when it cannot be used.
bool ApplyItem(LessonPreset& preset, std::string_view key, std::string_view value) {
    // A value that cannot be used leaves what an earlier item set.
    if (key == "source") {
        if (value == UnknownLampOption) {
            preset.source.reset();
            preset.unknownLamp = true;
            return true;
        }
        const std::optional<LightSource> source = SourceFromOption(value);
        if (source) {
            preset.source = source;
            preset.unknownLamp = false;
        }
        return source.has_value();
    }
    if (key == SeedOption) {
        const std::optional<std::uint64_t> seed = SeedFromText(value);
        if (seed)
            preset.seed = seed;
        return seed.has_value();
    }
    if (key == "single-slit") {
        const std::optional<bool> tick = Tick(value);
        if (tick)
            preset.singleSlit = *tick;
        return tick.has_value();
    }
    if (key == "projector") {
        const std::optional<bool> on = Tick(value);
        if (on)
            preset.projector = *on;
        return on.has_value();
    }
    if (key == "wavelength2") {
        const std::optional<int> nm = PositionFromText(Parameter::Wavelength, value);
        if (nm)
            preset.secondWavelength = nm;
        return nm.has_value();
    }
    for (const ParameterRole& role : Parameters)
        if (key == role.option) {
            const std::optional<int> position = PositionFromText(role.parameter, value);
            if (position)
                preset.positions[static_cast<std::size_t>(role.parameter)] = position;
            return position.has_value();
        }
    return false;
}

} // namespace

ValueRange AllowedValues(Parameter p) {
    const ParameterRole& role = RoleOf(p);
    return {ValueText(role.scale.minimum, role.decimals), ValueText(role.scale.maximum, role.decimals),
            ValueText(1, role.decimals), role.unit};
}

// Read digit by digit, so that a value is on a step exactly or not at all; no binary fraction
// stands between "0.29" and position 29.
std::optional<int> PositionFromText(Parameter p, std::string_view text) {
    const int decimals = RoleOf(p).decimals;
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

AddressPreset PresetFromQuery(std::string_view query) {
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    AddressPreset result;
    std::vector<std::string> seedItems;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string item = Decoded(query.substr(0, end));
        query.remove_prefix(std::min(end + 1, query.size()));
        if (item.empty())
            continue;
        const std::size_t eq = item.find('=');
        const std::string_view key = std::string_view(item).substr(0, eq);
        const std::string_view value = eq == std::string::npos ? "" : std::string_view(item).substr(eq + 1);
        if (key != "lang" && !ApplyItem(result.preset, key, value))
            result.refused.push_back(Shown(item));
        else if (key == SeedOption)
            seedItems.push_back(item);
    }
    // A seed chooses the unknown lamp and nothing else: without it, every seed given is refused.
    if (result.preset.seed && !result.preset.unknownLamp) {
        result.preset.seed.reset();
        result.refused.insert(result.refused.end(), seedItems.begin(), seedItems.end());
    }
    return result;
}

std::string QueryOfSetting(const ScrollPositions& positions, LightSource source, bool singleSlit,
                           std::optional<std::uint64_t> unknownLampSeed) {
    std::string query;
    for (const ParameterRole& role : Parameters)
        query += std::string(role.option) + "=" + ValueText(positions.*role.position, role.decimals) + "&";
    if (unknownLampSeed)
        query += "source=" + std::string(UnknownLampOption) + "&" + SeedOption + "=" +
                 std::to_string(*unknownLampSeed);
    else
        query += "source=" + std::string(RoleOf(source).option);
    if (singleSlit)
        query += "&single-slit=1";
    return query;
}
