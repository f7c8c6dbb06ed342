#pragma once

#include "model/extended.h"
#include "pattern/fast_sine.h"

#include <cmath>
#include <cstddef>
#include <limits>

// The spectrum sum of one strip column in double precision, with a bound on how far it can
// lie from the same sum evaluated in extended precision.
//
// For each line, with s = sin θ, β = s·(π·b/λ), γ = s·(π·g/λ) and the amplitude
//     A = sin(Nγ)·sin β / (sin γ · N·β),   I = A²,
// the sum is S = Σ c·w·I (c the line's colour component, w its weight). Both evaluations
// follow the same formula; they part only through rounding, and first-order error analysis
// bounds that part. The phases carry a relative error of a few units in the last place (u), and
// the double sines (FastSine, fast_sine.h) lie within 4u·|x| of sin x, so
//   · sin(Nγ) is off by up to (5 + 4)u·|Nγ|, which moves A by 9u·|γ / sin γ|·|sin β / β| ≤ 9u·r,
//   · sin γ is off by up to (4 + 4)u·|γ|, which moves A by |A|·8u·r,
//   · sin β is off by up to (4 + 4)u·|β|, which moves A by 8u·|sin Nγ / (N sin γ)| ≤ 8u,
// with r = |γ / sin γ| ≥ 1, plus 8u·|A| for the extended sines' own rounding and the four
// operations.
// r grows without limit near a principal maximum γ = kπ (k ≠ 0), where sin(Nγ) and sin γ
// both vanish and the argument reduction of large phases loses its relative precision;
// that is exactly where a column must be left to the extended evaluation. The bound is
// doubled for safety; a non-finite term (0/0 at θ = 0, or a phase beyond FastSineLimit) makes
// the bound non-finite.

struct FastLine {
    double slitScale;        // π·b/λ
    double gratingScale;     // π·g/λ
    double red, green, blue; // colour component × weight
    double brightest;        // the largest of the three
};

struct FastSums {
    double red = 0, green = 0, blue = 0;
    double error = 0; // bound on |S_double − S_extended| common to the three components
};

// The unit roundoffs of the two evaluations; u below counts both. The extended one is half the
// format's epsilon, 2⁻⁶⁴ (Extended is the x87 format on every platform).
inline constexpr double DoubleUnit = 0x1p-53;
inline constexpr double ExtendedUnit = static_cast<double>(ExtendedEpsilon / 2);
// FastSine's bound in these units: FastSineError = 8·2⁻⁵³ ≤ 4u.
static_assert(FastSineError <= 4 * 2 * (DoubleUnit + ExtendedUnit));

inline FastSums FastSpectrumSums(double sinTheta, double slitCount, const FastLine* lines,
                                 std::size_t count) {
    constexpr double u = 2 * (DoubleUnit + ExtendedUnit);
    FastSums sums;
    for (std::size_t j = 0; j < count; ++j) {
        const FastLine& line = lines[j];
        const double beta = sinTheta * line.slitScale;
        const double gamma = sinTheta * line.gratingScale;
        const double nBeta = slitCount * beta;
        const double inverse = 1 / (FastSine(gamma) * nBeta);
        const double amplitude = FastSine(slitCount * gamma) * FastSine(beta) * inverse;
        const double intensity = amplitude * amplitude;
        const double r = std::fabs(gamma * nBeta * inverse);
        const double magnitude = std::fabs(amplitude);
        const double amplitudeError = u * (9 * r + 8 * r * magnitude + 8 + 8 * magnitude);
        sums.red += line.red * intensity;
        sums.green += line.green * intensity;
        sums.blue += line.blue * intensity;
        sums.error += line.brightest * amplitudeError * (2 * magnitude + amplitudeError);
    }
    // Rounding of the products and of the running sums, in both precisions.
    const double summation = (count + 4) * u * (sums.red + sums.green + sums.blue);
    sums.error += summation;
    return sums;
}
