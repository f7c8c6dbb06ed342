#pragma once

#include "model/light_source.h"
#include "session/parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A prepared setting for a lesson, as given on the command line or in a page's address: any of
// the four parameters in the units the readouts show, a light source, the single-slit curve.
struct LessonPreset {
    std::array<std::optional<int>, 4> positions; // bar positions, indexed by Parameter
    std::optional<LightSource> source;
    bool singleSlit = false;
    // The second wavelength λ₂ in nm ("wavelength2") and the projector's picture ("projector").
    std::optional<int> secondWavelength;
    bool projector = false;
    // The unknown lamp (source "unknown") in place of a source, with the seed that chooses it;
    // without one the session draws a fresh seed.
    bool unknownLamp = false;
    std::optional<std::uint64_t> seed;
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

// A preset from a page's address query ("source=white&slits=5", with or without the leading
// "?", percent-encoded or not): the parameters by their option names, "source" (a source's
// option name or "unknown"), "seed" (with source=unknown only), "single-slit" (bare, 1/0,
// true/false, yes/no, ja/nein), "wavelength2" (nm) and "projector" (as "single-slit"). "lang"
// belongs to the page and is passed over.
// Every item that names nothing known or holds a value not allowed is listed in `refused` as
// it was written (decoded; a NUL byte as "%00", so that the list can pass as C strings), and the
// rest is used.
struct AddressPreset {
    LessonPreset preset;
    std::vector<std::string> refused;
};
AddressPreset PresetFromQuery(std::string_view query);
// The page's address query of a setting, the inverse of PresetFromQuery: every parameter, the
// source and the tick, so that a teacher can hand the setting out as a link. The unknown lamp
// is written as "source=unknown&seed=N", never by its name.
std::string QueryOfSetting(const ScrollPositions& positions, LightSource source, bool singleSlit,
                           std::optional<std::uint64_t> unknownLampSeed = std::nullopt);
