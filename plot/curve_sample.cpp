#include "plot/curve_sample.h"

#include "model/double_intensity.h"
#include "model/intensity.h"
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
bool SettleDouble(const DoubleBoundedIntensity& i, const CurveSample& kind, double& row,
                  TScreenColor* color) {
    constexpr double U = 0x1p-53;
    const double slack = i.error + 2 * U * (std::fabs(i.value) + i.error) + 0x1p-54;
    const double high = i.value + slack;
    const double low = i.value - slack;
    constexpr auto Zero = static_cast<double>(ZeroIntensityRow);
    const double top = Zero - high;
    if (top != Zero - low)
        return false;
    if (kind.stripColor) {
        const TScreenColor dim = MonochromaticStripColor(*kind.stripColor, Extended(std::max(low, 0.0)));
        const TScreenColor bright = MonochromaticStripColor(*kind.stripColor, Extended(high));
        if (!SameColor(dim, bright))
            return false;
        *color = dim;
    }
    row = top;
    return true;
}

} // namespace

double SampleRow(SimulationState& s, const GridSample& sample, bool last, const CurveSample& kind,
                 TScreenColor* color) {
    ComputePhasesFromSine(s, sample.sine);
    const bool marked = kind.maxima && (*kind.maxima)[sample.column].Marked == 1;
    if (marked) {
        EnvelopeAt(s, (*kind.maxima)[sample.column].Angle);
    } else {
        if (!last) {
            if (const std::optional<DoubleBoundedIntensity> fast = DoubleIntensityFromPhases(s)) {
                double row = 0;
                if (SettleDouble(*fast, kind, row, color)) {
                    s.Intensity = fast->value;
                    return row;
                }
            }
            if (const std::optional<BoundedIntensity> fast = FastIntensityFromPhases(s)) {
                double row = 0;
                if (Settle(*fast, kind, row, color)) {
                    s.Intensity = fast->value;
                    return row;
                }
            }
        }
        IntensityFromPhases(s);
    }
    if (kind.stripColor)
        *color = MonochromaticStripColor(*kind.stripColor, s.Intensity);
    return static_cast<double>(RowOfIntensity(s.Intensity));
}
