#include "model/pair_intensity.h"

#if !GITTER_X87_EXTENDED

#include "model/double_double_sine.h"

std::optional<ExtendedPair> ExtendedPairSin(ExtendedPair x) {
    // Twice the bound: the value lies within it of the sine, the guard keeps it clear of a
    // midpoint by as much again. The quick series first, the full one where it leaves the
    // rounding open.
    if (const auto y = QuickDoubleDoubleSinValue(x.hi, x.lo))
        if (const auto rounded = NearestExtended(y->hi, y->lo, 2 * QuickDoubleDoubleSineError))
            return rounded;
    const auto y = DoubleDoubleSinValue(x.hi, x.lo);
    if (!y)
        return std::nullopt;
    return NearestExtended(y->hi, y->lo, 2 * DoubleDoubleSineError);
}

std::optional<ExtendedPair> PairIntensityFromPhases(const PhasePairs& phases, std::int32_t slitCount,
                                                    ExtendedPair peak) {
    // The operations of IntensityFromPhases, in its order; with one slit N·γ is γ.
    const auto sinNGamma = ExtendedPairSin(phases.nGrating);
    if (!sinNGamma)
        return std::nullopt;
    const auto sinBeta = ExtendedPairSin(phases.slit);
    if (!sinBeta)
        return std::nullopt;
    const auto sinGamma = slitCount == 1 ? sinNGamma : ExtendedPairSin(phases.grating);
    if (!sinGamma)
        return std::nullopt;
    const auto nBeta = ExtendedProduct(static_cast<double>(slitCount), phases.slit);
    if (!nBeta)
        return std::nullopt;
    const auto numerator = ExtendedProduct(*sinNGamma, *sinBeta);
    const auto denominator = ExtendedProduct(*sinGamma, *nBeta);
    if (!numerator || !denominator)
        return std::nullopt;
    const auto amplitude = ExtendedQuotient(*numerator, *denominator);
    if (!amplitude)
        return std::nullopt;
    const auto square = ExtendedProduct(*amplitude, *amplitude);
    if (!square)
        return std::nullopt;
    return ExtendedProduct(*square, peak);
}

#endif
