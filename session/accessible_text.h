#pragma once

#include "model/light_source.h"
#include "model/scroll_parameters.h"
#include "model/simulation_state.h"
#include "model/translatable.h"

#include <array>
#include <string>
#include <string_view>

// The German texts a screen reader speaks for the window: a name for every control, the names
// of the summary box readouts, and the descriptions of what the plot and the strip show. Pure
// functions; every number is formatted like the readouts, with the decimal separator of the
// user's regional settings. UTF-8. A translator given shows them in another language (context
// "AccessibleText", the readouts in "Readout", lamp names in "LampName").

// The name of the control with this object name; empty for a name that is not in the window.
// Edits are named for what they show ("Gitterkonstante in µm"): the reader speaks the value
// itself from the edit. The summary box readouts are named by SummaryNames instead.
std::string AccessibleName(std::string_view controlName, const TextTranslator& translate = {});

// A label's name replaces its text for a screen reader, so the summary box labels are named
// with their whole reading: quantity, value and unit (the unit stands in separate labels).
struct SummaryNames {
    std::string slitCount;  // Label8
    std::string grating;    // Label9
    std::string slitWidth;  // Label10
    std::string light;      // Label11
    std::string sourceName; // Label21
};
SummaryNames SummaryAccessibleNames(const SimulationState& state, LightSource source,
                                    std::string_view separator, const TextTranslator& translate = {});

// A scroll bar tells a reader its raw position (700 for g = 7 µm); its description gives the
// value it stands for, as the edit beside it shows it, with the unit: "7,00 µm", "633 nm".
using ScrollBarValues = std::array<std::string, 4>; // indexed by Parameter
ScrollBarValues ScrollBarValueTexts(const ScrollPositions& positions, std::string_view separator,
                                    const TextTranslator& translate = {});

// What the plot and the strip were computed for. The scroll bars hold the parameters: the
// working state may keep N = 1 or the edge wavelengths of white light after a curve.
struct ShownSetting {
    LightSource source = LightSource::Monochromatic;
    ScrollPositions positions;
    bool singleSlitCurve = false;
    bool lampNameHidden = false; // the unknown lamp before "Auflösen"
    bool gratingHidden = false;  // the unknown grating before "Auflösen": "g = ?"
};

// The plot: the bare axes before the first curve, afterwards the curves of the setting, e.g.
// "Intensitätsverlauf I(θ) für monochromatisches Licht, λ = 633 nm, g = 7,00 µm, b = 1,0 µm, N = 2".
std::string PlotDescription(const ShownSetting& setting, bool curvesDrawn, std::string_view separator,
                            const TextTranslator& translate = {});

// The strip shows the computed pattern, or it is black: cleared after a parameter change, and
// for white light waiting for "Spektrum berechnen".
enum class StripState { Pattern, Black, AwaitingSpectrum };
std::string StripDescription(StripState state, const ShownSetting& setting, std::string_view separator,
                             const TextTranslator& translate = {});

// The name of a summary label before the first reading fills it.
std::string EmptySummaryName(const TextTranslator& translate = {});
