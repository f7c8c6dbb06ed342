/*
 * Turns a seed into a lamp number, and builds the texts that stand in for the lamp while it is
 * hidden and tell of it once revealed. A seed is read by SeedFromText or drawn by FreshSeed;
 * LampOfSeed then runs it through SplitMix64. Nothing here keeps state: the caller holds the seed,
 * the lamp and the measured rows.
 */
#include "session/unknown_lamp.h"

#include "session/number_text.h"

#include <charconv>
#include <random>

namespace {
constexpr const char* Context = "UnknownLamp";

std::string Tr(const TextTranslator& translate, const char* german) {
    return Translated(translate, Context, german);
}
} // namespace

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    // The products wrap modulo 2^64, as unsigned arithmetic does by definition, so a seed gives
    // the same bits on every platform.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

int LampOfSeed(std::uint64_t seed) {
    // The remainder is 0 to LampCount − 1, and lamps count from 1.
    return static_cast<int>(SplitMix64(seed) % LampCount) + 1;
}

std::uint64_t FreshSeed() {
    std::random_device entropy;
    // One draw fills the upper 32 bits, the other the lower.
    return (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
}

std::optional<std::uint64_t> SeedFromText(std::string_view text) {
    std::uint64_t seed = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // from_chars stops at the first other character without an error, so the end pointer refuses
    // "12a"; the error code refuses 2^64 and above.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

HiddenLampTexts HiddenLampReadouts(const TextTranslator& translate) {
    return {": ?", Tr(translate, QT_TRANSLATE_NOOP("UnknownLamp", "unbekannt")),
            Tr(translate, QT_TRANSLATE_NOOP("UnknownLamp", "Licht: Linienspektrum einer unbekannten Lampe")),
            Tr(translate, QT_TRANSLATE_NOOP("UnknownLamp", "Lichtquelle unbekannt"))};
}

Revelation RevealLamp(int lamp, const LineTable& table, const std::vector<MeasurementRow>& measured,
                      std::string_view separator, const TextTranslator& translate) {
    Revelation r;
    r.announcement = WithValue(Tr(translate, QT_TRANSLATE_NOOP("UnknownLamp", "Die Lampe war: %1")),
                               Translated(translate, "LampName", LampName(lamp)));
    const auto nm = [&](double metres) { return FixedText(metres * 1e9, 1, separator) + " nm"; };
    for (int j = 1; j <= table.lineCount(lamp); ++j)
        r.lines.push_back(nm(table.at(lamp, j).Wavelength));
    // Each row knows the line it was snapped to; rows of other sources are left out.
    for (const MeasurementRow& row : measured)
        for (int j = 1; j <= table.lineCount(lamp); ++j)
            if (row.curveWavelength == table.at(lamp, j).Wavelength) {
                // The wavelengths are compared exactly, so a row counts only if it carries the
                // table's own value, unrounded.
                r.measuredBesideLines.push_back(
                    WithValues(Tr(translate, QT_TRANSLATE_NOOP("UnknownLamp", "gemessen %1 – Linie %2")),
                               FixedText(row.wavelengthNm, 1, separator) + " nm", nm(row.curveWavelength)));
                break;
            }
    std::string lines;
    for (const std::string& line : r.lines)
        lines += (lines.empty() ? "" : "; ") + line;
    r.told = {r.announcement,
              WithValue(Tr(translate, QT_TRANSLATE_NOOP("UnknownLamp", "Linien: %1")), lines)};
    r.told.insert(r.told.end(), r.measuredBesideLines.begin(), r.measuredBesideLines.end());
    return r;
}
