#include "pattern/certain_component.h"

#include "model/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative, against the rounding of the ends in double precision and the distance of pow from
// powl: both are a few units in the 16th digit or less, whatever the format of long double (it
// is never less precise than double), so the slack needs no adjustment to the format.
constexpr double Slack = 1e-13;

} // namespace

std::optional<std::int32_t> CertainComponent(double sum, double error, const SpectrumStripRule& rule) {
    if (!std::isfinite(sum) || !std::isfinite(error))
        return std::nullopt;
    const double scale = static_cast<double>(rule.factor) / static_cast<double>(rule.divisor);
    const double exponent = static_cast<double>(rule.exponent);
    const double low = std::max(sum - error, 0.0) * scale * (1 - Slack);
    const double high = (sum + error) * scale * (1 + Slack);
    const double lowest = std::pow(low, exponent) * (1 - Slack);
    const double highest = std::pow(high, exponent) * (1 + Slack);
    const auto a = std::min<std::int64_t>(Round(lowest), MaxStripComponent);
    const auto b = std::min<std::int64_t>(Round(highest), MaxStripComponent);
    if (a != b)
        return std::nullopt;
    return static_cast<std::int32_t>(a);
}
