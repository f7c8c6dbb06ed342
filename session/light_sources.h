#pragma once

#include "model/light_source.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// How the session computes a source's light: one wavelength from the bar, the continuous
// spectrum of white light, or the lines of a lamp from the line table.
enum class SourceKind { Monochromatic, White, Lamp };

// Everything the layers know of a light source, in one row: the session dispatches through it,
// the window and the page take their buttons from it, the command line and the page's address
// their names.
struct SourceRole {
    LightSource source;
    SourceKind kind;       // which curve routine and which strip routine the session runs
    int lamp;              // row of the line table; 0 for the continuous sources
    const char* button;    // its radio button in the window layout
    const char* option;    // --source mercury, ?source=mercury
    bool coversWavelength; // Panel5 covers the wavelength bar: the source brings its own wavelengths
    bool singleSlitCurve;  // CheckBox1 is offered: the single-slit curve applies
    bool stripOnRequest;   // the strip is slow to compute (white light): after a change of g, b
                           // or N it waits for "Spektrum berechnen"
};

// The sources in the order of LightSource: monochromatic, white, lamps 1…6.
std::span<const SourceRole> LightSources();
const SourceRole& RoleOf(LightSource source);

// The source of an option name ("mercury"), nothing for a name that is none.
std::optional<LightSource> SourceFromOption(std::string_view name);
// The option names in table order, for messages: "mono, white, hydrogen, …".
std::string SourceOptionList();
