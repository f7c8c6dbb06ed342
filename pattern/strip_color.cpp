#include "pattern/strip_color.h"

#include "model/rounding.h"
#include "model/wavelength_color.h"

#include <algorithm>
#include <cmath>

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
