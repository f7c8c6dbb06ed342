/*
 * Turns a preset or a whole address query into a verdict: an empty string when the contract holds,
 * otherwise a message with the first violation met. An address is parsed, its preset checked by
 * itself, its items sorted into refused and used, and last the preset is applied to a fresh
 * session, whose state is compared with it field by field. The splitting and decoding of the query
 * are done here a second time, so that the parser is measured against something other than itself.
 * What outlives a call is the white background picture and the set of presets already applied.
 */
#include "tests/fuzz/preset_contract.h"

#include "plot/plot_bitmap.h"
#include "session/light_sources.h"
#include "session/session.h"
#include "session/unknown_grating.h"
#include "session/unknown_lamp.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Bytes as a message shows them: printable ASCII as it is, everything else as \xHH; past 200
// bytes only how many more there are.
std::string Visible(std::string_view text) {
    // A backslash is escaped too, as \x5C, so an escape in a message can't be confused with the
    // same characters in the input. The limit counts input bytes: 200 unprintable ones take 800
    // characters.
    static constexpr char Hex[] = "0123456789ABCDEF";
    constexpr std::size_t Limit = 200;
    std::string out;
    for (const char c : text.substr(0, Limit)) {
        // Where char is signed, a byte such as 0xE9 would be negative and its shifted value no
        // index into Hex. As unsigned it gives 14 and 9, "E9".
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        }
    }
    // The number is the size of the whole text: of 250 bytes, 200 are shown and "(250 bytes)"
    // follows.
    if (text.size() > Limit)
        out += "… (" + std::to_string(text.size()) + " bytes)";
    return out;
}

// A missing value must read differently from 0, both in messages and in the key that
// SessionViolationOnce makes of them.
std::string Text(std::optional<int> value) {
    return value ? std::to_string(*value) : "-";
}

// This text is also the key by which SessionViolationOnce tells presets apart. A field of Setting
// left out here would make two presets that differ only in it count as one, and the second would
// go unchecked.
std::string Describe(const Setting& p) {
    std::string text = "{";
    for (const ParameterRole& role : Parameters)
        text += std::string(role.option) + "=" + Text(p.positions[static_cast<std::size_t>(role.parameter)]) +
                " ";
    text += "source=" + (p.source ? std::to_string(static_cast<int>(*p.source)) : std::string("-"));
    text += " unknown=" + std::to_string(p.unknownLamp);
    text += " grating=" + std::to_string(p.unknownGrating);
    text += " seed=" + (p.seed ? std::to_string(*p.seed) : std::string("-"));
    text += " single-slit=" + std::to_string(p.singleSlit);
    text += " wavelength2=" + Text(p.secondWavelength);
    text += " projector=" + std::to_string(p.projector);
    text += " orders=" + std::to_string(p.orders);
    text += " screen=" + Text(p.screenDistance) + "}";
    return text;
}

// An enum can hold a number that none of its names has, so the source is looked up in the table
// instead of being taken as valid by its type.
bool KnownSource(LightSource source) {
    const auto sources = LightSources();
    return std::any_of(sources.begin(), sources.end(),
                       [&](const SourceRole& r) { return r.source == source; });
}

// Both ends of the bar belong to the range.
bool InRange(Parameter p, int position) {
    const ScrollScale& scale = ScaleOf(p);
    return position >= scale.minimum && position <= scale.maximum;
}

// The form encoding of a page's address, written here once more as the oracle: "+" is a space,
// "%" with two hexadecimal digits the byte they write, anything else (a stray "%") itself.
std::string FormDecoded(std::string_view raw) {
    std::string out;
    std::size_t i = 0;
    while (i < raw.size()) {
        // The bound is tested before the byte is read, so a "%" or "%4" at the end of the input is
        // no escape and stays as written.
        const auto hex = [&](std::size_t at) {
            return at < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[at]));
        };
        if (raw[i] == '%' && hex(i + 1) && hex(i + 2)) {
            // Both characters are known to be hexadecimal digits, so stoi can't throw and the
            // value fits a byte. The output is not decoded again: "%2541" gives "%41", not "A".
            out += static_cast<char>(std::stoi(std::string(raw.substr(i + 1, 2)), nullptr, 16));
            i += 3;
        } else {
            out += raw[i] == '+' ? ' ' : raw[i];
            ++i;
        }
    }
    return out;
}

// A refused item as the notice names it: decoded, a NUL byte as "%00".
std::string Shown(std::string_view decoded) {
    std::string out;
    for (const char c : decoded)
        out += c == '\0' ? std::string("%00") : std::string(1, c);
    return out;
}

// The raw bytes are kept because an item is later sent through the parser again by itself, and the
// decoded text because refusals are matched by it. The view points into the caller's query, which
// must outlive the item.
struct Item {
    std::string_view raw;
    std::string shown;
};

// The items of a query as written, split at every "&" after one leading "?"; empty ones named
// nothing and are left out.
std::vector<Item> Items(std::string_view query) {
    if (!query.empty() && query.front() == '?')
        query.remove_prefix(1);
    std::vector<Item> items;
    std::size_t start = 0;
    // The last item ends at the query's end, which moves start to size + 1 and stops the loop.
    // With start equal to size, as after a trailing "&" or for an empty query, one more round
    // finds an empty item and adds nothing.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos)
            end = query.size();
        if (end > start)
            items.push_back(
                {query.substr(start, end - start), Shown(FormDecoded(query.substr(start, end - start)))});
        start = end + 1;
    }
    return items;
}

const PlotPicture& Background() {
    static const PlotPicture picture(PlotWidth, PlotHeight, {255, 255, 255});
    return picture;
}

} // namespace

// Looks at the preset alone, before a session sees it. Fields that were not given pass; the checks
// after the bars are about single values and about choices that exclude or need each other.
std::string PresetViolation(const Setting& preset) {
    for (const ParameterRole& role : Parameters)
        if (const auto& position = preset.positions[static_cast<std::size_t>(role.parameter)];
            position && !InRange(role.parameter, *position))
            return std::string(role.option) + " at position " + std::to_string(*position) +
                   ", outside its bar";
    if (preset.source && !KnownSource(*preset.source))
        return "source " + std::to_string(static_cast<int>(*preset.source)) + " is none of LightSources()";
    // The unknown lamp chooses the source through its seed, so a source given as well would
    // contradict it.
    if (preset.source && preset.unknownLamp)
        return "both a source and the unknown lamp";
    if (preset.secondWavelength && !InRange(Parameter::Wavelength, *preset.secondWavelength))
        return "wavelength2 " + std::to_string(*preset.secondWavelength) + " outside the wavelength bar";
    if (preset.seed && !preset.unknownLamp && !preset.unknownGrating)
        return "a seed without the unknown lamp or grating";
    if (preset.unknownLamp && preset.unknownGrating)
        return "both the unknown lamp and the unknown grating";
    if (preset.screenDistance &&
        (*preset.screenDistance < ScreenMinimumCm || *preset.screenDistance > ScreenMaximumCm))
        return "screen at " + std::to_string(*preset.screenDistance) + " cm, outside 10 … 500 cm";
    return {};
}

// Expected values come from the preset, or from the start state where it gives none. The session
// is new for each call, so nothing from an earlier preset can hide or cause a difference.
std::string SessionViolation(const Setting& preset) {
    Session session{Background()};
    // Has to come before the activation, so that the session already leaves the white-light strip
    // to others when it first draws.
    session.computeWhiteElsewhere(true);
    session.FormActivate();
    session.applySetting(preset);
    const std::string in = " after applying " + Describe(preset);

    const ScrollPositions start{};
    for (const ParameterRole& role : Parameters) {
        const int position = session.controls().position(role.parameter);
        if (!InRange(role.parameter, position))
            return std::string(role.option) + " bar at " + std::to_string(position) + ", outside its range" +
                   in;
        int expected = preset.positions[static_cast<std::size_t>(role.parameter)].value_or(
            PositionOf(start, role.parameter));
        // The unknown grating sets the g bar to its own g, whatever the setting gave.
        if (role.parameter == Parameter::GratingConstant && preset.unknownGrating) {
            const std::optional<UnknownGrating>& grating = session.lab().unknownGrating.grating();
            // Tested before grating is dereferenced below. An answer already shown counts as a
            // violation as well.
            if (!grating || !session.lab().unknownGrating.gratingHidden())
                return "no hidden unknown grating" + in;
            // Without a seed in the preset the session's own is accepted; the next check still
            // ties the entry to it.
            if (preset.seed && grating->seed != *preset.seed)
                return "unknown grating of seed " + std::to_string(grating->seed) + in;
            if (grating->entry != GratingOfSeed(grating->seed))
                return "the unknown grating is not the one its seed chooses" + in;
            expected = UnknownGratings()[static_cast<std::size_t>(grating->entry)].position;
        }
        if (position != expected)
            return std::string(role.option) + " bar at " + std::to_string(position) + ", not " +
                   std::to_string(expected) + in;
    }
    const LightSource source = session.controls().source;
    if (!KnownSource(source))
        return "source " + std::to_string(static_cast<int>(source)) + " is none of LightSources()" + in;
    const std::optional<UnknownLamp>& lamp = session.lab().unknownLamp.lamp();
    if (preset.unknownLamp) {
        if (!lamp || lamp->revealed || !session.lab().unknownLamp.nameHidden())
            return "no hidden unknown lamp" + in;
        if (preset.seed && lamp->seed != *preset.seed)
            return "unknown lamp of seed " + std::to_string(lamp->seed) + in;
        // Two steps are checked: the seed gives the lamp, and the lamp gives the source that the
        // controls must show.
        if (lamp->lamp != LampOfSeed(lamp->seed) || source != LampSource(lamp->lamp))
            return "the unknown lamp is not the one its seed chooses" + in;
    } else {
        if (lamp)
            return "an unknown lamp nobody asked for" + in;
        if (source != preset.source.value_or(LightSource::Monochromatic))
            return "source " + std::to_string(static_cast<int>(source)) + in;
    }
    if (session.controls().singleSlit != preset.singleSlit)
        return "the single-slit box " + std::string(session.controls().singleSlit ? "ticked" : "not ticked") +
               in;
    if (const std::optional<int> second = session.lab().comparing.secondWavelengthNm();
        second && !InRange(Parameter::Wavelength, *second))
        return "wavelength2 " + std::to_string(*second) + " outside the wavelength bar" + in;
    if (session.lab().comparing.secondWavelengthNm() != preset.secondWavelength)
        return "wavelength2 " + Text(session.lab().comparing.secondWavelengthNm()) + in;
    if (session.lab().projector.on() != preset.projector)
        return "projector " + std::to_string(session.lab().projector.on()) + in;
    if (session.controls().orders != preset.orders)
        return "order marks " + std::to_string(session.controls().orders) + in;
    // The distance is compared only when the preset gives one; otherwise the screen just has to be
    // closed.
    if (session.lab().screen.open() != preset.screenDistance.has_value() ||
        (preset.screenDistance && session.lab().screen.distanceCm() != *preset.screenDistance))
        return "screen " + std::to_string(session.lab().screen.distanceCm()) + " cm, open " +
               std::to_string(session.lab().screen.open()) + in;
    if (session.strip().whitePending && source != LightSource::White)
        return "a white-light strip pending for another source" + in;

    // The link the page hands out for this setting reads back to it, every field.
    const Setting held = session.setting();
    const std::string link = QueryOfSetting(held);
    const AddressSetting back = SettingFromQuery(link);
    if (!back.refused.empty())
        return "the setting's own link " + Visible(link) + " refused " + Visible(back.refused.front()) + in;
    if (!(back.setting == held))
        return "the setting's own link " + Visible(link) + " gives " + Describe(back.setting) + ", not " +
               Describe(held) + in;
    return {};
}

std::string SessionViolationOnce(const Setting& preset) {
    // A fuzzer's run meets a few ten thousand distinct presets; past the bound it starts afresh.
    static std::unordered_set<std::string> applied;
    if (applied.size() > 100'000)
        applied.clear();
    // The preset is entered before it is checked, so a violation is reported at the first call and
    // a repeat returns empty.
    if (!applied.insert(Describe(preset)).second)
        return {};
    return SessionViolation(preset);
}

// The checks run from the cheapest to the dearest, and each message ends with the query that
// caused it.
std::string AddressViolation(std::string_view query, bool oncePerPreset) {
    const AddressSetting got = SettingFromQuery(query);
    const std::string of = " of " + Visible(query);
    if (std::string wrong = PresetViolation(got.setting); !wrong.empty())
        return wrong + of;

    const std::vector<Item> items = Items(query);
    // The items not yet matched with a refusal, by what a refusal would show.
    std::unordered_map<std::string_view, std::vector<std::size_t>> unmatched;
    // Filled from the last item to the first, so that back() is the earliest one not yet matched.
    // For "a=1&a=1" the list is 1, 0 and the first refusal takes item 0. The keys are views into
    // items, which must not change while the map is used.
    for (std::size_t i = items.size(); i-- > 0;)
        unmatched[items[i].shown].push_back(i);
    std::vector<bool> refused(items.size(), false);
    for (const std::string& text : got.refused) {
        if (text.find('\0') != std::string::npos)
            return "a refused item " + Visible(text) + " holds a NUL byte, which ends the page's notice" + of;
        const auto same = unmatched.find(text);
        // Each refusal uses up one item, so a text refused more often than the query holds it ends
        // here too.
        if (same == unmatched.end() || same->second.empty())
            return "refused " + Visible(text) + ", which is no item of the query (decoded)" + of;
        const Item& item = items[same->second.back()];
        refused[same->second.back()] = true;
        same->second.pop_back();
        // A refusal names an item that cannot be used: alone it is refused too.
        const AddressSetting alone = SettingFromQuery("?" + std::string(item.raw));
        // The unknown grating is refused beside the unknown lamp only, and used alone.
        const bool besideLamp =
            got.setting.unknownLamp && alone.setting.unknownGrating && alone.refused.empty();
        // Alone, the item must be refused exactly once and with the same text.
        if (!besideLamp && alone.refused != std::vector<std::string>{text})
            return "refused " + Visible(text) + ", which alone is " +
                   (alone.refused.empty() ? std::string("used")
                                          : "refused as " + Visible(alone.refused.front())) +
                   of;
    }
    // Everything not refused was used: those items alone give the same preset, and refuse nothing.
    std::string used = "?";
    // The raw spelling is joined again in the old order, since a later item may replace what an
    // earlier one set. If every item was refused, "?" remains and must give the same preset as the
    // whole query.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!refused[i])
            used += std::string(items[i].raw) + "&";
    const AddressSetting usedAlone = SettingFromQuery(used);
    if (!usedAlone.refused.empty())
        return "the items not refused, " + Visible(used) + ", refuse " + Visible(usedAlone.refused.front()) +
               of;
    if (!(usedAlone.setting == got.setting))
        return "the items not refused give " + Describe(usedAlone.setting) + ", the whole query " +
               Describe(got.setting) + of;

    const std::string applied =
        oncePerPreset ? SessionViolationOnce(got.setting) : SessionViolation(got.setting);
    return applied.empty() ? applied : applied + of;
}
