#pragma once

#include "model/extended.h"

#include "model/light_source.h"
#include "model/translatable.h"

#include <string>
#include <string_view>

// The texts of the parameter readouts and the pointer readouts. Pure functions of the values
// and of the decimal separator of the user's regional settings (a comma on German systems).
// UTF-8. The words are German unless a translator is given (context "Readout"; lamp names in
// "LampName").

// Edit1: g in µm, two decimals. Edit2: b in µm, one decimal. Edit3: λ in nm, general.
std::string GratingEditText(Extended gratingConstant, std::string_view separator);
std::string SlitWidthEditText(Extended slitWidth, std::string_view separator);
std::string WavelengthEditText(Extended wavelength, std::string_view separator);

// The summary box: "1 Spalt" / "N Spalte", "g = 7,0", "b = 1,0".
std::string SlitCountLabelText(int slitCount, const TextTranslator& translate = {});
std::string GratingLabelText(Extended gratingConstant, std::string_view separator);
std::string SlitWidthLabelText(Extended slitWidth, std::string_view separator);

// What follows the λ in the summary box (Label11) and the source name under it (Label21).
struct SourceReadout {
    std::string afterLambda;
    std::string sourceName;
};
SourceReadout SourceReadoutText(LightSource source, Extended wavelength, std::string_view separator,
                                const TextTranslator& translate = {});

// The angle under pointer column x, in degrees without sign, two decimals.
std::string AngleReadoutText(int x, std::string_view separator);
// The height of pointer row y above the zero-intensity row in units of I₀ = 360 pixels,
// without sign, three decimals: 1,000 on row 9, 0,000 on row 369.
std::string IntensityReadoutText(int y, std::string_view separator);
// The same readouts from the angle (radians) and I/I₀ themselves, where the plot is magnified
// or its intensity axis stretched (session/plot_zoom.h).
std::string AngleReadoutTextOfRadians(Extended angle, std::string_view separator);
std::string RelativeIntensityText(double relative, std::string_view separator);
