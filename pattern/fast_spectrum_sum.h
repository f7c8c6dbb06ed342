#pragma once

#include "model/extended.h"
#include "pattern/fast_sine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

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

namespace fast_spectrum_detail {

template <class T> struct Sums { T red, green, blue, error; };

inline double Abs(double v) {
    return std::fabs(v);
}
inline DoublePair Abs(DoublePair v) {
    const DoublePairBits magnitude = {std::numeric_limits<std::int64_t>::max(),
                                      std::numeric_limits<std::int64_t>::max()};
    return reinterpret_cast<DoublePair>(reinterpret_cast<DoublePairBits>(v) & magnitude);
}

// One line's terms, or one pair's in the two lanes, added to the running sums.
template <class T>
void AddLine(T sinTheta, T slitCount, T slitScale, T gratingScale, T red, T green, T blue, T brightest,
             Sums<T>& sums) {
    constexpr double u = 2 * (DoubleUnit + ExtendedUnit);
    const T beta = sinTheta * slitScale;
    const T gamma = sinTheta * gratingScale;
    const T nBeta = slitCount * beta;
    const T inverse = 1 / (FastSineOf(gamma) * nBeta);
    const T amplitude = FastSineOf(slitCount * gamma) * FastSineOf(beta) * inverse;
    const T intensity = amplitude * amplitude;
    const T r = Abs(gamma * nBeta * inverse);
    const T magnitude = Abs(amplitude);
    const T amplitudeError = u * (9 * r + 8 * r * magnitude + 8 + 8 * magnitude);
    sums.red += red * intensity;
    sums.green += green * intensity;
    sums.blue += blue * intensity;
    sums.error += brightest * amplitudeError * (2 * magnitude + amplitudeError);
}

} // namespace fast_spectrum_detail

// The lines as the sums read them: two at a time, each field of a pair in one vector register
// (SSE2 natively, simd128 in WebAssembly), and an odd last line alone; with the largest phase
// factor of all, for the range check. Formed once per strip.
struct FastLinePair {
    DoublePair slitScale, gratingScale, red, green, blue, brightest;
};
class FastLineSet {
  public:
    FastLineSet(const FastLine* lines, std::size_t count) {
        for (std::size_t j = 0; j < count; ++j)
            largest_ = std::max({largest_, std::fabs(lines[j].slitScale), std::fabs(lines[j].gratingScale)});
        std::size_t j = 0;
        for (; j + 1 < count; j += 2) {
            const FastLine& a = lines[j];
            const FastLine& b = lines[j + 1];
            pairs_.push_back(FastLinePair{DoublePair{a.slitScale, b.slitScale},
                                          DoublePair{a.gratingScale, b.gratingScale},
                                          DoublePair{a.red, b.red}, DoublePair{a.green, b.green},
                                          DoublePair{a.blue, b.blue}, DoublePair{a.brightest, b.brightest}});
        }
        if (j < count)
            odd_ = lines[j];
    }

    const std::vector<FastLinePair>& pairs() const { return pairs_; }
    const std::optional<FastLine>& odd() const { return odd_; }
    std::size_t count() const { return 2 * pairs_.size() + (odd_ ? 1 : 0); }
    double largestScale() const { return largest_; }

  private:
    std::vector<FastLinePair> pairs_;
    std::optional<FastLine> odd_;
    double largest_ = 0;
};

// Each lane of a pair is the single evaluation.
inline FastSums FastSpectrumSums(double sinTheta, double slitCount, const FastLineSet& lines) {
    using fast_spectrum_detail::AddLine;
    constexpr double u = 2 * (DoubleUnit + ExtendedUnit);
    // Every phase within the sine's range, or the column goes to the extended evaluation.
    if (!(std::fabs(sinTheta) * lines.largestScale() * std::max(std::fabs(slitCount), 1.0) <=
          FastSineLimit / 2))
        return {0, 0, 0, std::numeric_limits<double>::quiet_NaN()};

    fast_spectrum_detail::Sums<DoublePair> pairs{{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    const DoublePair s = {sinTheta, sinTheta}, n = {slitCount, slitCount};
    for (const FastLinePair& p : lines.pairs())
        AddLine(s, n, p.slitScale, p.gratingScale, p.red, p.green, p.blue, p.brightest, pairs);
    fast_spectrum_detail::Sums<double> sums{pairs.red[0] + pairs.red[1], pairs.green[0] + pairs.green[1],
                                            pairs.blue[0] + pairs.blue[1], pairs.error[0] + pairs.error[1]};
    if (const auto& line = lines.odd())
        AddLine(sinTheta, slitCount, line->slitScale, line->gratingScale, line->red, line->green, line->blue,
                line->brightest, sums);
    // Rounding of the products and of the running sums, in both precisions (two running sums
    // joined at the end round no more often than one).
    const double summation = (lines.count() + 4) * u * (sums.red + sums.green + sums.blue);
    return {sums.red, sums.green, sums.blue, sums.error + summation};
}
