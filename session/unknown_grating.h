#pragma once

#include "model/translatable.h"

#include "session/measurement.h"
#include "session/unknown_lamp.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The unknown grating: one of the gratings of a school's collection, chosen from a seed, lit by
// the laser (monochromatic light at the wavelength bar's λ), whose grating constant every text
// hides until the student asks for it ("Auflösen"). The student finds g = k · λ / sin α.

// Its name on the command line and in a page's address: --grating unknown, ?grating=unknown,
// with the same --seed N, &seed=N as the unknown lamp.
inline constexpr const char* GratingOption = "grating";
inline constexpr const char* UnknownGratingOption = "unknown";

// A grating of the collection. Its g must be a position of the g bar (0.01 µm steps), so a
// grating labelled in lines per mm is rounded to the nearest step: 300 lines/mm is 3.333… µm,
// the bar's 3.33 µm; 600 lines/mm is 1.666… µm, the bar's 1.67 µm. The readouts give the lines
// per mm as the label states them.
//
// Every grating shows its first order within the plot's ±21.2° for some λ of the wavelength bar
// (390…740 nm): sin θ = λ / g ≤ sin 21.2° = 0.3616, so g ≥ 1.08 µm. A CD's tracks (1.6 µm) show
// it only for λ ≤ 578 nm (579 nm puts the −1st into the left edge column), which the student must
// find out. A DVD (0.74 µm) shows none from 390 nm on (sin θ ≥ 0.53) and is not in the collection.
struct GratingEntry {
    const char* name; // German, context "UnknownGrating", as "Auflösen" names it
    int position;     // of the g bar, 0.01 µm
    int linesPerMm;   // as its label states it
};
std::span<const GratingEntry> UnknownGratings();

// The entry of a seed: the same splitmix64 mix as the lamp's, modulo the collection's size.
int GratingOfSeed(std::uint64_t seed);

struct UnknownGrating {
    std::uint64_t seed;
    int entry;     // into UnknownGratings()
    bool revealed; // "Auflösen" pressed: g is shown again
};

// The readouts where g would stand: the summary box reads "g = ?", the edit "?", and so do the
// accessible names and the bar's value.
struct HiddenGratingTexts {
    std::string edit;  // Edit1
    std::string label; // Label9
    std::string name;  // Label9's accessible name, and the bar's value
};
HiddenGratingTexts HiddenGratingReadouts(const TextTranslator& translate = {});

// "625 Linien pro mm" for a grating constant in µm, to the whole line.
std::string LinesPerMmText(double micrometres, const TextTranslator& translate = {});

// What "Auflösen" tells of the grating: its name, g with its lines per mm as labelled, and each
// g measured beside it.
Revelation RevealGrating(const GratingEntry& grating, const std::vector<MeasurementRow>& measured,
                         std::string_view separator, const TextTranslator& translate = {});

// The notice over the plot while no order of the light shown lies in the picture: the student
// must choose a shorter wavelength (a CD above 578 nm). Empty while an order is in view.
std::string NoOrderInViewNotice(bool orderInView, const TextTranslator& translate = {});
