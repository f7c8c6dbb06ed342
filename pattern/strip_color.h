#pragma once

#include "model/extended.h"

#include "model/screen_colors.h"
#include "model/wavelength_color.h"

#include <cstdint>
#include <optional>

// Brightness of the observation-screen strip. The eye sees intensity roughly on a
// compressed scale, so each colour component c is a power of the light it receives:
//
//   monochromatic:  c = Round((w · 0.112 · I)^0.6),      I with I₀ = 360, w the wavelength colour (×1.0)
//   white light:    c = Round((F · S / 250)^0.6),        F = Round(0.0437·N² + 5.74·N + 91)
//   spectral lamps: c = Round((F · S / 40)^0.7),         F = Round(0.02·N² + N + 91)
//
// where S sums the wavelength colours (×1.9) weighted by the intensity (I₀ = 1) over the
// spectrum or the lamp's lines. F grows with N because more slits put the same light into
// narrower fringes, which would otherwise look dim. White and lamp components are clamped at 255;
// the monochromatic ones never exceed it (at most Round(255.41)).

TScreenColor MonochromaticStripColor(Extended wavelength, Extended intensity);
// The same from the wavelength's colour (×1.0), when a sweep has it at hand.
TScreenColor MonochromaticStripColor(const WaveColor& c, Extended intensity);

// The same without extended arithmetic, for a curve sample whose extended intensity is only
// known to lie in [low, high] (low may be negative; high ≥ 0): the colour every intensity there
// gives, when they all give the same, and nothing otherwise. The weights w·0.112 rounded as
// MonochromaticStripColor rounds them, then to double, are formed once per sweep.
struct MonochromaticStripWeights {
    double red, green, blue;
    double exponent;
};
MonochromaticStripWeights MonochromaticStripWeightsOf(const WaveColor& c);
std::optional<TScreenColor> SettledMonochromaticStripColor(const MonochromaticStripWeights& w, double low,
                                                           double high);

struct SpectrumSum {
    Extended R = 0, G = 0, B = 0;
};

std::int64_t WhiteBrightnessFactor(std::int32_t slitCount);
std::int64_t LampBrightnessFactor(std::int32_t slitCount);

// How a spectrum sum S becomes a component: Round((factor · S / divisor)^exponent), at most 255.
struct SpectrumStripRule {
    std::int64_t factor;
    Extended divisor;
    Extended exponent;
};
inline constexpr std::int32_t MaxStripComponent = 255;

SpectrumStripRule WhiteStripRule(std::int32_t slitCount);
SpectrumStripRule LampStripRule(std::int32_t slitCount);

TScreenColor SpectrumStripColor(const SpectrumSum& sum, const SpectrumStripRule& rule);
TScreenColor WhiteStripColor(const SpectrumSum& sum, std::int32_t slitCount);
TScreenColor LampStripColor(const SpectrumSum& sum, std::int32_t slitCount);
