/*
 * Converts a lesson's setting to and from text through one constant table, in which each option's
 * row pairs a reader with a writer. SettingFromQuery cuts the query into items, decodes each,
 * finds its row by address name and lets the row's reader change the setting, then applies the
 * rules that hold between items. QueryOfSetting goes the other way, asking the writers in turn and
 * joining what they return. Bar values pass through whole-number positions in both directions, so
 * no rounding comes in. The functions keep no state of their own: a reader changes only the
 * Setting it is handed.
 */
#include "session/setting.h"

#include "session/light_sources.h"
#include "session/screen_measurement.h"
#include "session/unknown_grating.h"
#include "session/unknown_lamp.h"

#include <algorithm>

namespace {

// A position as the readout writes it, with a decimal point: 1000 of g is "10.00".
std::string ValueText(int position, int decimals) {
    // Works on the digits alone, so the position must not be negative: a minus sign would be
    // counted as a digit.
    std::string digits = std::to_string(position);
    if (decimals == 0)
        return digits;
    // Zeros in front until a digit is left to stand before the point: with two decimals, 5 becomes
    // "005" and then "0.05".
    while (static_cast<int>(digits.size()) <= decimals)
        digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - decimals, '.');
    return digits;
}

// The digit's value, 0 to 15 in either case, or -1 for any other character, which Decoded takes as
// "not an escape".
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
    // One pass, so what an escape yields is not decoded again: "%2B" gives a plus sign, not a
    // space, and "%2541" gives "%41".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            // Steps over the two hex digits; the loop's own increment passes the "%".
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
    // The search resumes three characters on, behind the "%00" just put in, and so reaches every
    // NUL of the item.
    for (std::size_t at = item.find('\0'); at != std::string::npos; at = item.find('\0', at + 3))
        item.replace(at, 1, "%00");
    return item;
}

// A flag's value: nothing for one that is neither yes nor no.
std::optional<bool> Flag(std::string_view value) {
    // The empty text counts as yes, so that a bare "orders" in an address switches the flag on.
    // The comparison is exact: "TRUE" is neither yes nor no.
    for (std::string_view yes : {"", "1", "true", "yes", "ja"})
        if (value == yes)
            return true;
    for (std::string_view no : {"0", "false", "no", "nein"})
        if (value == no)
            return false;
    return std::nullopt;
}

// The readers and writers of the rows; a value that cannot be used leaves what an earlier item
// set.
template <Parameter P> bool ReadPosition(Setting& s, std::string_view value) {
    // When a bar is given twice, the last usable value wins: after "slits=5&slits=x" the position
    // is still 5, and only the second item is refused.
    const std::optional<int> position = PositionFromText(P, value);
    if (position)
        s.positions[static_cast<std::size_t>(P)] = position;
    return position.has_value();
}
template <Parameter P> std::optional<std::string> WritePosition(const Setting& s) {
    const std::optional<int>& position = s.positions[static_cast<std::size_t>(P)];
    if (!position)
        return std::nullopt;
    return ValueText(*position, RoleOf(P).decimals);
}

// Keeps the source and the unknown lamp exclusive: whichever is read last clears the other. A
// value that is neither changes nothing.
bool ReadSource(Setting& s, std::string_view value) {
    if (value == UnknownLampOption) {
        s.source.reset();
        s.unknownLamp = true;
        return true;
    }
    const std::optional<LightSource> source = SourceFromOption(value);
    if (source) {
        s.source = source;
        s.unknownLamp = false;
    }
    return source.has_value();
}
// The unknown lamp comes first, so a link carries "unknown" whatever the source field holds.
std::optional<std::string> WriteSource(const Setting& s) {
    if (s.unknownLamp)
        return UnknownLampOption;
    if (!s.source)
        return std::nullopt;
    return RoleOf(*s.source).option;
}

// Takes only the one word and never clears the flag. Whether the unknown lamp stands beside it
// cannot be decided here, since that item may come later; SettingFromQuery checks it after the
// last item.
bool ReadGrating(Setting& s, std::string_view value) {
    if (value != UnknownGratingOption)
        return false;
    s.unknownGrating = true;
    return true;
}
std::optional<std::string> WriteGrating(const Setting& s) {
    if (!s.unknownGrating)
        return std::nullopt;
    return UnknownGratingOption;
}

// Accepts a seed even when no unknown has been read yet, because the items may come in any order;
// SettingFromQuery drops it at the end if none has turned up.
bool ReadSeed(Setting& s, std::string_view value) {
    const std::optional<std::uint64_t> seed = SeedFromText(value);
    if (seed)
        s.seed = seed;
    return seed.has_value();
}
std::optional<std::string> WriteSeed(const Setting& s) {
    if (!s.seed)
        return std::nullopt;
    return std::to_string(*s.seed);
}

// λ₂ obeys the steps and range of the λ bar but is stored in its own field, so both can be given
// together.
bool ReadSecondWavelength(Setting& s, std::string_view value) {
    const std::optional<int> nm = PositionFromText(Parameter::Wavelength, value);
    if (nm)
        s.secondWavelength = nm;
    return nm.has_value();
}
// Written as a plain whole number, which reads back to the same value only as long as the
// Wavelength role has no decimals.
std::optional<std::string> WriteSecondWavelength(const Setting& s) {
    if (!s.secondWavelength)
        return std::nullopt;
    return std::to_string(*s.secondWavelength);
}

// A flag's row: read as Flag, written as "1" while on and left out while off.
// The screen's distance in whole centimetres, digit by digit as a bar's value is read.
bool ReadScreenDistance(Setting& s, std::string_view value) {
    // At most four characters, leading zeros included, keep the sum below at 9999 or less, so it
    // cannot overflow. A sign, a point or an empty value is refused: "0150" is 150, while "00150"
    // and "1.5" are nothing.
    if (value.empty() || value.size() > 4 ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int cm = 0;
    for (const char c : value)
        cm = cm * 10 + (c - '0');
    if (cm < ScreenMinimumCm || cm > ScreenMaximumCm)
        return false;
    s.screenDistance = cm;
    return true;
}
std::optional<std::string> WriteScreenDistance(const Setting& s) {
    if (!s.screenDistance)
        return std::nullopt;
    return std::to_string(*s.screenDistance);
}

// One reader for all flags, the member chosen at compile time. A later "0" switches off what an
// earlier item switched on.
template <bool Setting::*Field> bool ReadFlag(Setting& s, std::string_view value) {
    const std::optional<bool> on = Flag(value);
    if (on)
        s.*Field = *on;
    return on.has_value();
}
// A link never says that a flag is off: the missing item reads back as false, the default of
// Setting's flags.
template <bool Setting::*Field> std::optional<std::string> WriteFlag(const Setting& s) {
    if (!(s.*Field))
        return std::nullopt;
    return "1";
}

// Builds a bar's row from its role, so that name, help and placeholder are kept in one place. The
// array is indexed by the enum's number, so the order of Parameters must follow Parameter. The
// fields left out keep their defaults: the address uses the role's option name, and the range
// comes from the bar's scale.
template <Parameter P> constexpr SettingOption BarOption() {
    const ParameterRole& role = Parameters[static_cast<std::size_t>(P)];
    return {role.option, OptionKind::Position, OptionGroup::Controls, P,
            role.help,   role.valueName,       &ReadPosition<P>,      &WritePosition<P>};
}

// The order of the command line's help, and of a link's items.
constexpr std::array<SettingOption, 12> Options = {{
    {"source", OptionKind::Source, OptionGroup::Controls, Parameter::Wavelength,
     QT_TRANSLATE_NOOP("CommandLine", "Lichtquelle: %1."), QT_TRANSLATE_NOOP("CommandLine", "Quelle"),
     &ReadSource, &WriteSource},
    {GratingOption, OptionKind::Grating, OptionGroup::Controls, Parameter::GratingConstant,
     QT_TRANSLATE_NOOP("CommandLine", "Ein unbekanntes Gitter statt der Gitterkonstante: %1; "
                                      "nicht zusammen mit --source unknown."),
     QT_TRANSLATE_NOOP("CommandLine", "Gitter"), &ReadGrating, &WriteGrating},
    {SeedOption, OptionKind::Seed, OptionGroup::Controls, Parameter::Wavelength,
     QT_TRANSLATE_NOOP("CommandLine", "Mit --source unknown oder --grating unknown: die Zahl, die die "
                                      "unbekannte Lampe oder das unbekannte Gitter wählt; dieselbe Zahl "
                                      "wählt überall dieselbe."),
     "N", &ReadSeed, &WriteSeed},
    BarOption<Parameter::GratingConstant>(),
    BarOption<Parameter::SlitWidth>(),
    BarOption<Parameter::Wavelength>(),
    BarOption<Parameter::SlitCount>(),
    {"single-slit", OptionKind::Flag, OptionGroup::Controls, Parameter::Wavelength,
     QT_TRANSLATE_NOOP("CommandLine", "Die Einzelspalt-Kurve einblenden."), "",
     &ReadFlag<&Setting::singleSlit>, &WriteFlag<&Setting::singleSlit>},
    {"wavelength2", OptionKind::Position, OptionGroup::Tools, Parameter::Wavelength,
     QT_TRANSLATE_NOOP("CommandLine", "Zweite Wellenlänge λ₂ in nm, %1."), "nm", &ReadSecondWavelength,
     &WriteSecondWavelength},
    {"projector", OptionKind::Flag, OptionGroup::Tools, Parameter::Wavelength,
     QT_TRANSLATE_NOOP("CommandLine", "Beamerdarstellung: dicke Kurven, große Schrift."), "",
     &ReadFlag<&Setting::projector>, &WriteFlag<&Setting::projector>},
    {"orders", OptionKind::Flag, OptionGroup::Tools, Parameter::Wavelength,
     QT_TRANSLATE_NOOP("CommandLine", "Ordnungen anzeigen: die Hauptmaxima im Diagramm markieren."), "",
     &ReadFlag<&Setting::orders>, &WriteFlag<&Setting::orders>},
    {"screen-distance", OptionKind::Whole, OptionGroup::Tools, Parameter::Wavelength,
     QT_TRANSLATE_NOOP("CommandLine", "Schirm mit Lineal im Abstand e in cm, %1."), "cm", &ReadScreenDistance,
     &WriteScreenDistance, "screen", ScreenMinimumCm, ScreenMaximumCm, "cm"},
}};

} // namespace

// The step is position 1 written as a value: "0.01" with two decimals, "1" with none.
ValueRange AllowedValues(Parameter p) {
    const ParameterRole& role = RoleOf(p);
    return {ValueText(role.scale.minimum, role.decimals), ValueText(role.scale.maximum, role.decimals),
            ValueText(1, role.decimals), role.unit};
}

// Read digit by digit, so that a value is on a step exactly or not at all; no binary fraction
// stands between "0.29" and position 29.
std::optional<int> PositionFromText(Parameter p, std::string_view text) {
    // With two decimals, "7.5" gives 7, then 75, and the padding makes it 750; "7.500" gives the
    // same, while "7.505" lies between two steps and is refused. ".5" and "7." are accepted, a
    // separator alone is not.
    const int decimals = RoleOf(p).decimals;
    long long position = 0;
    int fractionDigits = -1; // -1: before the separator
    bool anyDigit = false;
    for (const char c : text) {
        // Only the first separator is taken; a second one falls through to the digit test and ends
        // the reading.
        if ((c == '.' || c == ',') && fractionDigits < 0) {
            fractionDigits = 0;
            continue;
        }
        if (c < '0' || c > '9') // ASCII digits whatever the process locale
            return std::nullopt;
        anyDigit = true;
        // Counts digits only once the separator has been seen. Those beyond the bar's decimals may
        // only be zeros and do not enter the position.
        if (fractionDigits >= 0 && ++fractionDigits > decimals) {
            if (c != '0') // between two steps of the bar
                return std::nullopt;
            continue;
        }
        position = position * 10 + (c - '0');
        // Stops long digit strings before the position can overflow; the exact range is checked at
        // the end, once the missing decimals are filled in.
        if (position > 1'000'000)
            return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;
    // Fills up the decimals not written: "7" without a separator is multiplied by 10 twice for two
    // decimals. The count may have run past the decimals through trailing zeros, hence the min.
    for (int d = fractionDigits < 0 ? 0 : std::min(fractionDigits, decimals); d < decimals; ++d)
        position *= 10;
    const ScrollScale& scale = ScaleOf(p);
    if (position < scale.minimum || position > scale.maximum)
        return std::nullopt;
    return static_cast<int>(position);
}

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const SettingOption> SettingOptions() {
    return Options;
}

ValueRange AllowedValues(const SettingOption& option) {
    if (option.kind == OptionKind::Position)
        return AllowedValues(option.parameter);
    if (option.kind == OptionKind::Whole)
        return {std::to_string(option.minimum), std::to_string(option.maximum), "1", option.unit};
    return {};
}

AddressSetting SettingFromQuery(std::string_view query) {
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    AddressSetting result;
    std::vector<std::string> seedItems, gratingItems;
    while (!query.empty()) {
        // Without a further "&", find returns npos and the min makes the rest of the query the
        // last item. Cutting comes before decoding, so an encoded "%26" stays inside its item.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string item = Decoded(query.substr(0, end));
        query.remove_prefix(std::min(end + 1, query.size()));
        // Empty items, as in "a&&b" or after a closing "&", are skipped and not refused.
        if (item.empty())
            continue;
        // Only the first "=" divides. Without one, substr takes the whole item as the key and the
        // value is empty, which a flag reads as yes.
        const std::size_t eq = item.find('=');
        const std::string_view key = std::string_view(item).substr(0, eq);
        const std::string_view value = eq == std::string::npos ? "" : std::string_view(item).substr(eq + 1);
        if (key == "lang")
            continue;
        // Compared with the address name, so the screen's distance is found as "screen" and not as
        // "screen-distance".
        const auto option = std::find_if(Options.begin(), Options.end(),
                                         [&](const SettingOption& o) { return key == AddressName(o); });
        // A row's reader runs only if a row was found. Seed and grating items that were accepted
        // are remembered, since the checks after the loop may still refuse them.
        if (option == Options.end() || !option->read(result.setting, value))
            result.refused.push_back(Shown(item));
        else if (option->kind == OptionKind::Seed)
            seedItems.push_back(item);
        else if (option->kind == OptionKind::Grating)
            gratingItems.push_back(item);
    }
    // Beside the unknown lamp, every unknown grating given is refused.
    if (BothUnknown(result.setting)) {
        // The lamp stays unknown, so a seed given keeps its use and passes the next check.
        result.setting.unknownGrating = false;
        result.refused.insert(result.refused.end(), gratingItems.begin(), gratingItems.end());
    }
    // Without an unknown lamp or grating, every seed given is refused.
    if (SeedWithoutUnknown(result.setting)) {
        // Judged by the final state: in "source=unknown&seed=5&source=white" the last source
        // clears the unknown lamp, and the seed is refused. These items go to the end of the list,
        // not to their place in the query.
        result.setting.seed.reset();
        result.refused.insert(result.refused.end(), seedItems.begin(), seedItems.end());
    }
    return result;
}

std::string QueryOfSetting(const Setting& setting) {
    // The bars first, then the rest in the table's order: the form links have always had
    // ("grating-constant=7.00&…&slits=2&source=mono"), which saved pictures are named after too.
    std::string query;
    // Nothing is percent-encoded here, so a row's name and its written value must contain no "&",
    // "+" or "%", or the link would not read back. A setting that gives nothing yields an empty
    // query.
    const auto add = [&](const SettingOption& option) {
        if (const std::optional<std::string> value = option.write(setting))
            query += (query.empty() ? "" : "&") + std::string(AddressName(option)) + "=" + *value;
    };
    // The group is needed too: λ₂ is also a Position but belongs to the tools, so it comes in the
    // second pass.
    const auto isBar = [](const SettingOption& o) {
        return o.kind == OptionKind::Position && o.group == OptionGroup::Controls;
    };
    for (const SettingOption& option : Options)
        if (isBar(option))
            add(option);
    for (const SettingOption& option : Options)
        if (!isBar(option))
            add(option);
    return query;
}
