#include "pattern/strip_color.h"

#include "model/rounding.h"
#include "model/wavelength_color.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr Extended MonochromaticScale = 0.112_ext;
constexpr Extended MonochromaticExponent = 0.6_ext;
constexpr Extended WhiteDivisor = 250;
constexpr Extended WhiteExponent = 0.6_ext;
constexpr Extended LampDivisor = 40;
constexpr Extended LampExponent = 0.7_ext;

// Round(light^exponent) as powl gives it. pow in double precision lies within a few units
// in the 16th digit of powl, so its rounding agrees unless the power lies within a hair of
// a half; only then is powl itself asked. pow(0, e) is 0 for the positive exponents used
// here, as a dark column must be.
constexpr double HalfMargin = 1e-11;

std::int32_t Compressed(Extended light, Extended exponent) {
    const double power = std::pow(static_cast<double>(light), static_cast<double>(exponent));
    const double distanceToHalf = std::fabs(power - std::floor(power) - 0.5);
    if (std::isfinite(power) && distanceToHalf > HalfMargin * (power + 1))
        return static_cast<std::int32_t>(Round(power));
    return static_cast<std::int32_t>(Round(Pow(light, exponent)));
}

// A component settled for every light in [dim, bright] (see SettledMonochromaticStripColor):
// both ends' double powers round to the same integer, each farther than twice the margin above
// from a half.
std::optional<std::int32_t> SettledCompressed(double dim, double bright, double exponent) {
    const double low = std::pow(dim, exponent);
    const double high = std::pow(bright, exponent);
    const double n = std::nearbyint(low);
    if (!std::isfinite(high) || std::nearbyint(high) != n)
        return std::nullopt;
    if (!(0.5 - std::fabs(low - n) > 2 * HalfMargin * (low + 1)) ||
        !(0.5 - std::fabs(high - n) > 2 * HalfMargin * (high + 1)))
        return std::nullopt;
    return static_cast<std::int32_t>(n);
}

std::int32_t Clamped(std::int32_t c) {
    return std::min(c, MaxStripComponent);
}

} // namespace

TScreenColor MonochromaticStripColor(Extended wavelength, Extended intensity) {
    return MonochromaticStripColor(WavelengthToColor(wavelength, LightSource::Monochromatic), intensity);
}

TScreenColor MonochromaticStripColor(const WaveColor& c, Extended intensity) {
    return {Compressed(c.WaveRed * MonochromaticScale * intensity, MonochromaticExponent),
            Compressed(c.WaveGreen * MonochromaticScale * intensity, MonochromaticExponent),
            Compressed(c.WaveBlue * MonochromaticScale * intensity, MonochromaticExponent)};
}

MonochromaticStripWeights MonochromaticStripWeightsOf(const WaveColor& c) {
    return {static_cast<double>(c.WaveRed * MonochromaticScale),
            static_cast<double>(c.WaveGreen * MonochromaticScale),
            static_cast<double>(c.WaveBlue * MonochromaticScale), static_cast<double>(MonochromaticExponent)};
}

// MonochromaticStripColor forms each component's light as L = k·I in Extended, k = w·0.112
// rounded there. With k rounded to double (within 2⁻⁵³·k) and the double product rounded once
// more, k·I for I ≥ low exceeds (k_d·low rounded)·(1 − 2⁻⁵¹·⁴), and the extended rounding of L
// moves it by only 2⁻⁶⁴ more; so dim = (k_d·low)·(1 − 2⁻⁵⁰), itself rounded, lies below every
// such L, and bright likewise above, and L converted to double lies between them. The power is
// increasing and the library's double pow lies within a few units in the 16th digit of it (the
// premise of Compressed), so where both ends' powers round to n and keep twice Compressed's
// margin from a half, every L between them has pow and powl rounding to n: Compressed gives n
// whichever branch it takes.
std::optional<TScreenColor> SettledMonochromaticStripColor(const MonochromaticStripWeights& w, double low,
                                                           double high) {
    constexpr double Down = 1 - 0x1p-50;
    constexpr double Up = 1 + 0x1p-50;
    const double dim = std::max(low, 0.0);
    const auto r = SettledCompressed(w.red * dim * Down, w.red * high * Up, w.exponent);
    if (!r)
        return std::nullopt;
    const auto g = SettledCompressed(w.green * dim * Down, w.green * high * Up, w.exponent);
    if (!g)
        return std::nullopt;
    const auto b = SettledCompressed(w.blue * dim * Down, w.blue * high * Up, w.exponent);
    if (!b)
        return std::nullopt;
    return TScreenColor{*r, *g, *b};
}

std::int64_t WhiteBrightnessFactor(std::int32_t n) {
    return Round(Extended(0.0437_ext) * n * n + Extended(5.74_ext) * n + 91);
}

std::int64_t LampBrightnessFactor(std::int32_t n) {
    return Round(Extended(0.02_ext) * n * n + n + 91);
}

SpectrumStripRule WhiteStripRule(std::int32_t slitCount) {
    return {WhiteBrightnessFactor(slitCount), WhiteDivisor, WhiteExponent};
}

SpectrumStripRule LampStripRule(std::int32_t slitCount) {
    return {LampBrightnessFactor(slitCount), LampDivisor, LampExponent};
}

TScreenColor SpectrumStripColor(const SpectrumSum& sum, const SpectrumStripRule& rule) {
    const auto f = static_cast<Extended>(rule.factor);
    auto component = [&](Extended light) {
        return Clamped(Compressed(f * light / rule.divisor, rule.exponent));
    };
    return {component(sum.R), component(sum.G), component(sum.B)};
}

TScreenColor WhiteStripColor(const SpectrumSum& sum, std::int32_t slitCount) {
    return SpectrumStripColor(sum, WhiteStripRule(slitCount));
}

TScreenColor LampStripColor(const SpectrumSum& sum, std::int32_t slitCount) {
    return SpectrumStripColor(sum, LampStripRule(slitCount));
}
