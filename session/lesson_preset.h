#pragma once

#include "model/light_source.h"
#include "session/parameter_scales.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A prepared setting for a lesson, as given on the command line (or a page's address): any of
// the four parameters in the units the readouts show, a light source, the single-slit curve.
struct LessonPreset {
    std::array<std::optional<int>, 4> positions; // bar positions, indexed by Parameter
    std::optional<LightSource> source;
    bool singleSlit = false;
};

// The option naming a parameter: "grating-constant", "slit-width", "wavelength", "slits".
std::string_view OptionName(Parameter p);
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

// The source names: mono, white, hydrogen, helium, mercury, cadmium, lithium, sodium.
std::optional<LightSource> SourceFromName(std::string_view name);
std::string_view SourceName(LightSource source);
inline constexpr std::string_view SourceNames =
    "mono, white, hydrogen, helium, mercury, cadmium, lithium, sodium";
