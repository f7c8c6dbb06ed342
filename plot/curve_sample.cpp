#include "plot/curve_sample.h"

#include "model/double_intensity.h"
#include "model/intensity.h"
#include "model/pair_intensity.h"
#include "pattern/strip_color.h"
#include "plot/plot_bitmap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The ends of the bracket are themselves rounded in extended precision; rows and
// intensities lie below 2⁹, where that rounding is at most 2⁷ · epsilon (2⁻⁵⁶ for the x87
// format's 2⁻⁶³); eight times that is allowed.
constexpr Extended RowRounding = 0x1p10_ext * ExtendedEpsilon;

bool SameColor(const TScreenColor& a, const TScreenColor& b) {
    return a.R == b.R && a.G == b.G && a.B == b.B;
}

// The row, and the strip colour if asked for, when the whole bracket agrees on them.
bool Settle(const BoundedIntensity& i, const CurveSample& kind, double& row, TScreenColor* color) {
    const Extended slack = i.error + RowRounding;
    const auto top = static_cast<double>(RowOfIntensity(i.value + slack));
    const auto bottom = static_cast<double>(RowOfIntensity(i.value - slack));
    if (top != bottom)
        return false;
    if (kind.stripColor) {
        const TScreenColor dim =
            MonochromaticStripColor(*kind.stripColor, std::max(i.value - slack, Extended(0)));
        const TScreenColor bright = MonochromaticStripColor(*kind.stripColor, i.value + slack);
        if (!SameColor(dim, bright))
            return false;
        *color = dim;
    }
    row = top;
    return true;
}

// The same in double precision. The row is ZeroIntensityRow − I rounded to Extended (within
// 2⁻⁵⁵ below 2⁹), then to double. The bracket's ends are widened by that and by their own
// rounding, so the real interval [Z − top, Z − bottom] holds the extended row; rounding to double
// is monotonic and exact subtraction of doubles rounds once, so equal double ends settle it.
bool SettleDouble(const DoubleBoundedIntensity& i, const MonochromaticStripWeights* weights, double& row,
                  TScreenColor* color) {
    constexpr double U = 0x1p-53;
    const double slack = i.error + 2 * U * (std::fabs(i.value) + i.error) + 0x1p-54;
    const double high = i.value + slack;
    const double low = i.value - slack;
    constexpr auto Zero = static_cast<double>(ZeroIntensityRow);
    const double top = Zero - high;
    if (top != Zero - low)
        return false;
    if (weights) {
        const std::optional<TScreenColor> settled = SettledMonochromaticStripColor(*weights, low, high);
        if (!settled)
            return false;
        *color = *settled;
    }
    row = top;
    return true;
}

#if !GITTER_X87_EXTENDED
// The row and strip colour of the extended Intensity known exactly as a pair: the row is
// ZeroIntensityRow − Intensity rounded to Extended, then to double (the pair's hi); the colour
// is settled from the doubles on either side of the exact value.
bool SettleExact(ExtendedPair intensity, const MonochromaticStripWeights* weights, double& row,
                 TScreenColor* color) {
    const auto rowPair =
        ExtendedSum({static_cast<double>(ZeroIntensityRow), 0}, {-intensity.hi, -intensity.lo});
    if (!rowPair)
        return false;
    if (weights) {
        constexpr double Infinity = std::numeric_limits<double>::infinity();
        const double low = intensity.lo < 0 ? std::nextafter(intensity.hi, -Infinity) : intensity.hi;
        const double high = intensity.lo > 0 ? std::nextafter(intensity.hi, Infinity) : intensity.hi;
        const std::optional<TScreenColor> settled = SettledMonochromaticStripColor(*weights, low, high);
        if (!settled)
            return false;
        *color = *settled;
    }
    row = rowPair->hi;
    return true;
}
#endif

// The phases β, γ and N·γ as the extended formula forms them, from the grid's sine and the
// sweep's factors, in double arithmetic (extended_pair.h); nothing where that cannot decide a
// rounding.
std::optional<PhasePairs> PairPhases(ExtendedPair sine, ExtendedPair slitScale, ExtendedPair gratingScale,
                                     std::int32_t slitCount) {
    const auto beta = ExtendedProduct(sine, slitScale);
    const auto gamma = ExtendedProduct(sine, gratingScale);
    if (!beta || !gamma)
        return std::nullopt;
    const auto nGamma = ExtendedProduct(static_cast<double>(slitCount), *gamma);
    if (!nGamma)
        return std::nullopt;
    return PhasePairs{*beta, *gamma, *nGamma};
}

} // namespace

CurveSampler::CurveSampler(const SimulationState& s, const CurveSample& kind)
    : kind_(kind), scales_(PhaseScalesOf(s)), slitScale_(SplitExtended(scales_.slit)),
      gratingScale_(SplitExtended(scales_.grating)), slitCount_(s.SlitCount),
      peak_(static_cast<double>(s.PeakIntensity)), peakPair_(SplitExtended(s.PeakIntensity)) {
    if (kind.stripColor)
        weights_ = MonochromaticStripWeightsOf(*kind.stripColor);
}

double CurveSampler::row(SimulationState& s, const GridSample& sample, bool last, TScreenColor* color) const {
    const bool marked = kind_.maxima && (*kind_.maxima)[sample.column].Marked == 1;
    if (!marked && !last) {
        const auto phases = PairPhases(sample.sinePair, slitScale_, gratingScale_, slitCount_);
        if (phases) {
            if (const auto fast = DoubleIntensityFromPhases(*phases, slitCount_, peak_)) {
                double row = 0;
                if (SettleDouble(*fast, weights_ ? &*weights_ : nullptr, row, color)) {
                    s.Intensity = fast->value;
                    return row;
                }
            }
#if !GITTER_X87_EXTENDED
            if (const auto exact = PairIntensityFromPhases(*phases, slitCount_, peakPair_)) {
                double row = 0;
                if (SettleExact(*exact, weights_ ? &*weights_ : nullptr, row, color)) {
                    s.Intensity = exact->hi;
                    return row;
                }
            }
#endif
        }
    }
    ComputePhasesFromSine(s, sample.sine, scales_);
    if (marked) {
        EnvelopeAt(s, (*kind_.maxima)[sample.column].Angle);
    } else {
        if (!last) {
            if (const std::optional<BoundedIntensity> fast = FastIntensityFromPhases(s)) {
                double row = 0;
                if (Settle(*fast, kind_, row, color)) {
                    s.Intensity = fast->value;
                    return row;
                }
            }
        }
        IntensityFromPhases(s);
    }
    if (kind_.stripColor)
        *color = MonochromaticStripColor(*kind_.stripColor, s.Intensity);
    return static_cast<double>(RowOfIntensity(s.Intensity));
}

double SampleRow(SimulationState& s, const GridSample& sample, bool last, const CurveSample& kind,
                 TScreenColor* color) {
    return CurveSampler(s, kind).row(s, sample, last, color);
}
