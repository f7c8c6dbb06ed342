#pragma once

#include "model/extended.h"

#include "model/light_source.h"
#include "model/line_table.h"
#include "model/scroll_parameters.h"
#include "model/translatable.h"

#include <optional>
#include <string>
#include <string_view>

// How well the grating separates two close lines. In the k-th order the grating's resolving
// power is R = |k|·N. By the Rayleigh criterion two lines λ₁ < λ₂ are just separated when the
// principal maximum of one falls on the first minimum beside the other's, which happens at
// λ/Δλ = |k|·N; they are separated ("getrennt") when R ≥ λ̄/Δλ, with λ̄ the pair's mean.
struct LinePair {
    Extended shorter, longer;
};
struct ResolvingPower {
    int order;     // |k|
    int slitCount; // N
    int power;     // R = |k|·N
    LinePair pair;
    Extended needed; // λ̄/Δλ
    bool resolved;   // R ≥ λ̄/Δλ
};
ResolvingPower ResolvingPowerOf(int order, int slitCount, LinePair pair);

// The resolving power at the order under plot column x (0…999), for the pair the setting
// offers there:
// - monochromatic light with a second wavelength λ₂: the pair λ, λ₂, at the order whose maximum
//   (of their mean) lies nearest the column (0 in the centre, where R = 0 separates nothing);
// - a lamp: of every pair of lines neighbouring in wavelength and every order k ≥ 1 on the
//   plot, the pair whose k-th order maximum (of its mean) lies nearest the column. So the pointer
//   picks the pair by going to it; the zeroth order, where all lines coincide, is passed over;
// - nothing for white light (a continuum has no pair) and for one wavelength alone.
std::optional<ResolvingPower> ResolvingPowerAt(const ScrollPositions& positions, LightSource source,
                                               const LineTable& lines,
                                               std::optional<Extended> secondWavelength, int column);

// "2. Ordnung: R = k·N = 200, λ/Δλ = 274 – nicht getrennt", λ/Δλ in whole numbers.
std::string ResolvingPowerText(const ResolvingPower& r, std::string_view separator,
                               const TextTranslator& translate = {});
// "getrennt" or "nicht getrennt".
std::string VerdictText(bool resolved, const TextTranslator& translate = {});
