#include "session/resolving_power.h"

#include "model/sampling_grid.h"
#include "model/simulation_state.h"
#include "session/number_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A wavelength in hundredths of a nanometre. Every wavelength here is a whole number of them
// (the bar's in nm, the lamps' lines to 0.01 nm), held in metres with a rounding error many
// orders of magnitude below half a hundredth, so rounding gives it back exactly.
long long Hundredths(Extended metres) {
    return std::llround(static_cast<double>(metres * 1e11_ext));
}

} // namespace

ResolvingPower ResolvingPowerOf(int order, int slitCount, LinePair pair) {
    const Extended mean = (pair.shorter + pair.longer) / 2;
    const Extended needed = mean / (pair.longer - pair.shorter);
    const int power = order * slitCount;
    // The verdict at the limit itself must not hang on the rounding of λ̄/Δλ (401 and 403 nm give
    // 201.000…0005 in metres): R ≥ (λ₁ + λ₂) / (2·(λ₂ − λ₁)) is decided in whole hundredths of
    // a nanometre, as 2·R·(λ₂ − λ₁) ≥ λ₁ + λ₂.
    const long long shorter = Hundredths(pair.shorter), longer = Hundredths(pair.longer);
    const bool resolved = 2LL * power * (longer - shorter) >= shorter + longer;
    return {order, slitCount, power, pair, needed, resolved};
}

namespace {

// |sin θ| under the column, by the plot's own column mapping.
Extended SineUnder(int column) {
    const Extended angle = static_cast<Extended>(column - CenterColumn) / PixelsPerRadian;
    const Extended s = Sin(angle);
    return s < 0 ? -s : s;
}

LinePair Ordered(Extended a, Extended b) {
    return a < b ? LinePair{a, b} : LinePair{b, a};
}

} // namespace

std::optional<ResolvingPower> ResolvingPowerAt(const ScrollPositions& positions, LightSource source,
                                               const LineTable& lines,
                                               std::optional<Extended> secondWavelength, int column) {
    const SimulationState s = StateOfPositions(positions);
    const Extended g = s.GratingConstant;
    const Extended sine = SineUnder(column);
    if (source == LightSource::Monochromatic) {
        if (!secondWavelength || *secondWavelength == s.Wavelength)
            return std::nullopt;
        const LinePair pair = Ordered(s.Wavelength, *secondWavelength);
        const Extended mean = (pair.shorter + pair.longer) / 2;
        const int order = static_cast<int>(std::lround(static_cast<double>(sine * g / mean)));
        return ResolvingPowerOf(order, s.SlitCount, pair);
    }
    if (!IsLamp(source))
        return std::nullopt;
    const int lamp = LampNumber(source);
    std::vector<Extended> wavelengths;
    for (int j = 1; j <= lines.lineCount(lamp); ++j)
        wavelengths.push_back(lines.at(lamp, j).Wavelength);
    std::sort(wavelengths.begin(), wavelengths.end());
    std::optional<ResolvingPower> nearest;
    Extended best = 0;
    for (std::size_t i = 0; i + 1 < wavelengths.size(); ++i) {
        const LinePair pair{wavelengths[i], wavelengths[i + 1]};
        const Extended mean = (pair.shorter + pair.longer) / 2;
        for (int k = 1; k * mean < g; ++k) {
            const Extended distance = Abs(k * mean / g - sine);
            if (!nearest || distance < best) {
                best = distance;
                nearest = ResolvingPowerOf(k, s.SlitCount, pair);
            }
        }
    }
    return nearest;
}

std::string VerdictText(bool resolved, const TextTranslator& translate) {
    return resolved ? Translated(translate, "Resolving", QT_TRANSLATE_NOOP("Resolving", "getrennt"))
                    : Translated(translate, "Resolving", QT_TRANSLATE_NOOP("Resolving", "nicht getrennt"));
}

std::string ResolvingPowerText(const ResolvingPower& r, std::string_view separator,
                               const TextTranslator& translate) {
    const std::string power = WithValues(
        Translated(translate, "Resolving", QT_TRANSLATE_NOOP("Resolving", "%1. Ordnung: R = k·N = %2")),
        IntegerText(r.order), IntegerText(r.power));
    const std::string needed = WithValues(
        Translated(translate, "Resolving", QT_TRANSLATE_NOOP("Resolving", "λ/Δλ = %1 – %2")),
        FixedText(static_cast<double>(r.needed), 0, separator), VerdictText(r.resolved, translate));
    return power + ", " + needed;
}
