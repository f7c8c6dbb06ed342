#pragma once

#include "model/light_source.h"
#include "session/parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Everything a lesson's setting holds, as the command line, a page's address and a copied link
// give it: the bars in the units the readouts show, the light source, the single-slit tick, and
// the comparing tools that stay on (λ₂, the order marks, the projector's picture). A field a
// preset leaves out stays "not given" (an empty optional, an unset flag): applying it changes
// nothing there, as the user would have left that control alone.
struct Setting {
    std::array<std::optional<int>, 4> positions{}; // bar positions, indexed by Parameter
    std::optional<LightSource> source{};
    bool singleSlit = false;
    std::optional<int> secondWavelength{}; // λ₂ in nm
    bool projector = false;
    // The unknown lamp (source "unknown") in place of a source, with the seed that chooses it;
    // without one the session draws a fresh seed.
    bool unknownLamp = false;
    // The unknown grating (grating "unknown") in place of the g bar, with the same seed.
    bool unknownGrating = false;
    std::optional<std::uint64_t> seed{};
    bool orders = false; // the order marks over the plot
    // The screen at distance e in whole centimetres, with its ruler ("Schirm"); given, it opens.
    std::optional<int> screenDistance{};
    friend bool operator==(const Setting&, const Setting&) = default;
};

// The values a parameter takes, for messages, with a decimal point: g is "0.10" to "20.00"
// in steps of "0.01", unit "µm"; N is "1" to "100" in steps of "1", no unit.
struct ValueRange {
    std::string minimum, maximum, step, unit;
};
ValueRange AllowedValues(Parameter p);
// A value in the unit the readouts show (µm, nm, slits), with a decimal point or comma, turned
// into its bar's position exactly: "7.5" µm is position 750 of the grating constant. Nothing
// for text that is not a number, lies between two steps of the bar or outside its range.
std::optional<int> PositionFromText(Parameter p, std::string_view text);

// --- the options of a setting: one row each, read by the command line and the address ---

// What an option's value is: a bar position in its readout's unit (of `parameter`), a light
// source's option name or "unknown", "unknown" for the grating, the unknown lamp's or grating's
// seed, or a flag (bare on the command line; bare, 1/0, true/false, yes/no, ja/nein in an
// address), or a whole number in the row's own range and unit (the screen's distance in cm).
enum class OptionKind { Position, Source, Grating, Seed, Flag, Whole };
// Where the command line's help lists it: with the window's controls, or after the program's
// own options with the comparing tools.
enum class OptionGroup { Controls, Tools };

struct SettingOption {
    const char* name; // --name on the command line, name= in an address
    OptionKind kind;
    OptionGroup group;
    Parameter parameter;   // of a Position: whose bar's steps and range the value takes
    const char* help;      // German, context "CommandLine"; %1 the values allowed (Position, Source)
    const char* valueName; // the command line's placeholder of the value; "" for a flag
    // The value read into the setting; false, the setting as it was, when it is not allowed.
    bool (*read)(Setting&, std::string_view value);
    // The value as a link writes it; nothing where the link leaves the item out.
    std::optional<std::string> (*write)(const Setting&);
    // The name in an address where it is shorter than the command line's (nullptr: `name`).
    const char* addressName = nullptr;
    // Of a Whole: the values allowed and their unit.
    int minimum = 0, maximum = 0;
    const char* unit = "";
};
std::span<const SettingOption> SettingOptions();
inline const char* AddressName(const SettingOption& option) {
    return option.addressName ? option.addressName : option.name;
}
// The values an option takes, for its help and its refusal: a bar's (Position) or the row's own
// (Whole); empty for the other kinds.
ValueRange AllowedValues(const SettingOption& option);

// The rules between items: a seed chooses the unknown lamp or the unknown grating and nothing
// else; and one unknown at a time (g is found with a known λ, λ with a known g), so the unknown
// grating beside the unknown lamp is refused.
inline bool SeedWithoutUnknown(const Setting& s) {
    return s.seed && !s.unknownLamp && !s.unknownGrating;
}
inline bool BothUnknown(const Setting& s) {
    return s.unknownLamp && s.unknownGrating;
}

// A setting from a page's address query ("source=white&slits=5", with or without the leading
// "?", percent-encoded or not), item by item through SettingOptions(); "lang" belongs to the page
// and is passed over. Every item that names nothing known or holds a value not allowed (a seed
// without the unknown lamp too) is listed in `refused` as it was written (decoded; a NUL byte
// as "%00", so that the list can pass as C strings), and the rest is used. The unknown grating
// beside the unknown lamp is refused, whichever came first, as the command line refuses it.
struct AddressSetting {
    Setting setting;
    std::vector<std::string> refused;
};
AddressSetting SettingFromQuery(std::string_view query);
// The page's address query of a setting, the inverse of SettingFromQuery: every item the
// setting gives, in the order of SettingOptions(), so that a teacher can hand it out as a link.
// The unknown lamp is written as "source=unknown&seed=N", never by its name, the unknown grating
// as "grating=unknown&seed=N", never by its g.
std::string QueryOfSetting(const Setting& setting);
