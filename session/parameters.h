#pragma once

#include "model/scroll_parameters.h"
#include "model/translatable.h"

#include <array>
#include <cstddef>

// The four parameter scroll bars of the window: ScrollBar1 (grating constant g), ScrollBar2
// (slit width b), ScrollBar3 (wavelength λ) and ScrollBar4 (slit count N).
enum class Parameter { GratingConstant, SlitWidth, Wavelength, SlitCount };

// A bar's range, start position and large change. Every bar moves by 1 per small step; the
// start positions are the model's defaults (scroll_parameters.h).
struct ScrollScale {
    int minimum;
    int maximum;
    int initial;
    int largeChange;
};

// Everything the layers know of a parameter, in one row: the session, the window, the command
// line, the page's address and the page itself loop over this table.
struct ParameterRole {
    Parameter parameter;
    ScrollScale scale;
    int ScrollPositions::*position; // where the controls' positions hold it
    int decimals;                   // of one bar step in the readout's unit
    const char* unit;               // of the readouts; "" for N
    const char* option;             // on the command line (--slits) and in the page's address (slits=)
    const char* bar;                // the controls of the window layout
    const char* edit;
    const char* label;
    const char* help;      // command-line help, German, context "CommandLine"; %1 the values allowed
    const char* valueName; // command-line placeholder of the value
};

// g in 0.01 µm steps, 0.1…20 µm, start 7 µm, a page moves it by 0.1 µm; b in 0.1 µm steps,
// 0.2…20 µm, start 1 µm; λ in 1 nm steps over the visible 390…740 nm, start at the red of a
// He-Ne laser; N, 1…100 slits, start with the double slit.
inline constexpr std::array<ParameterRole, 4> Parameters = {{
    {.parameter = Parameter::GratingConstant,
     .scale = {10, 2000, ScrollPositions{}.gratingConstant, 10},
     .position = &ScrollPositions::gratingConstant,
     .decimals = 2,
     .unit = "µm",
     .option = "grating-constant",
     .bar = "ScrollBar1",
     .edit = "Edit1",
     .label = "Label1",
     .help = QT_TRANSLATE_NOOP("CommandLine", "Gitterkonstante g in µm, %1."),
     .valueName = "µm"},
    {.parameter = Parameter::SlitWidth,
     .scale = {2, 200, ScrollPositions{}.slitWidth, 1},
     .position = &ScrollPositions::slitWidth,
     .decimals = 1,
     .unit = "µm",
     .option = "slit-width",
     .bar = "ScrollBar2",
     .edit = "Edit2",
     .label = "Label2",
     .help = QT_TRANSLATE_NOOP("CommandLine", "Spaltbreite b in µm, %1."),
     .valueName = "µm"},
    {.parameter = Parameter::Wavelength,
     .scale = {390, 740, ScrollPositions{}.wavelength, 1},
     .position = &ScrollPositions::wavelength,
     .decimals = 0,
     .unit = "nm",
     .option = "wavelength",
     .bar = "ScrollBar3",
     .edit = "Edit3",
     .label = "Label3",
     .help = QT_TRANSLATE_NOOP("CommandLine", "Wellenlänge λ in nm, %1."),
     .valueName = "nm"},
    {.parameter = Parameter::SlitCount,
     .scale = {1, 100, ScrollPositions{}.slitCount, 1},
     .position = &ScrollPositions::slitCount,
     .decimals = 0,
     .unit = "",
     .option = "slits",
     .bar = "ScrollBar4",
     .edit = "Edit4",
     .label = "Label4",
     .help = QT_TRANSLATE_NOOP("CommandLine", "Anzahl der Spalte N, %1."),
     .valueName = "N"},
}};

inline constexpr std::array<Parameter, 4> AllParameters = {Parameter::GratingConstant, Parameter::SlitWidth,
                                                           Parameter::Wavelength, Parameter::SlitCount};

inline constexpr const ParameterRole& RoleOf(Parameter p) {
    return Parameters[static_cast<std::size_t>(p)];
}
inline constexpr const ScrollScale& ScaleOf(Parameter p) {
    return RoleOf(p).scale;
}
inline constexpr int& PositionOf(ScrollPositions& positions, Parameter p) {
    return positions.*RoleOf(p).position;
}
inline constexpr int PositionOf(const ScrollPositions& positions, Parameter p) {
    return positions.*RoleOf(p).position;
}
