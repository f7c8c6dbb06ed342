#include "model/double_intensity.h"

#include <cmath>

// Error bound, with u = 2⁻⁵³ the unit roundoff of double:
//
// Sine. The extended argument x splits exactly into doubles hi + lo (hi = x rounded, lo = the
// remainder, at most 11 bits). k = round(hi·2/π) with |k| < 2¹³; π/2 = P1 + P2 + P3 with P1 and
// P2 of 33 bits, so k·P1 and k·P2 are exact, and hi − k·P1 is exact (both within a factor of two
// of each other for k ≠ 0). The three further steps (−k·P2, +lo, −k·P3) each round by at most
// u·|r| plus u·2⁻¹⁸ (the partial results exceed |r| by at most |k·P2| + |lo| < 2⁻¹⁸), and P3 and
// its product with k err below 2⁻⁹⁰: |r − (x − k·π/2)| ≤ 3u·|r| + 2⁻⁶⁹. The library's double sin
// and cos are within 1 ulp (≤ 2u·|value|), the extended Sin within 1 extended ulp
// (≤ 2⁻⁶³·|value|), and sin is 1-Lipschitz, so |value − Sin(x)| ≤ 3u·|r| + 2.01u·|value| + 2⁻⁶⁸.
//
// Formula. The extended formula rounds each operation by at most 2⁻⁶⁴ relative, the double one
// by u; both are covered by 1.01u·(|a| + e) for a double result a with error bound e. Products
// carry |a|·eb + |b|·ea + ea·eb; the quotient n/d carries (en + |n/d|·ed)/(|d| − ed), formed only
// while |d| − ed > |d|/2. N·β is taken from double β (|β_d − β| ≤ u·|β|, N exact), and N·γ is
// the extended product exactly as the formula forms it (in Extended, or from the pairs by
// extended_pair.h), so the grating sine sees the same argument.
// With one slit the error of sin γ cancels between numerator and denominator (see below).
// The peak's conversion to double is exact or within u. Finally the bound is raised by 1 %,
// covering the rounding of its own dozen operations (each within u relative).
namespace {

constexpr double U = 0x1p-53;
constexpr double R = 1.01 * U; // one rounding of either evaluation, relative
constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double P1 = 0x1.921fb544p0;        // 33 significant bits
constexpr double P2 = 0x1.0b4611a6p-34;      // 33 significant bits
constexpr double P3 = 0x1.3198a2e037073p-69; // 53 significant bits
constexpr double MaxQuadrant = 8191;

} // namespace

std::optional<DoubleBoundedSine> DoubleSine(Extended x) {
    return DoubleSine(SplitExtended(x));
}

std::optional<DoubleBoundedSine> DoubleSine(ExtendedPair x) {
    const double hi = x.hi;
    const double lo = x.lo;
    if (!(std::fabs(hi) <= 12000))
        return std::nullopt;
    const double k = std::nearbyint(hi * TwoOverPi);
    if (!(std::fabs(k) <= MaxQuadrant))
        return std::nullopt;
    const double r = (((hi - k * P1) - k * P2) + lo) - k * P3;
    double value = 0;
    switch (static_cast<long>(k) & 3) {
    case 0:
        value = std::sin(r);
        break;
    case 1:
        value = std::cos(r);
        break;
    case 2:
        value = -std::sin(r);
        break;
    default:
        value = -std::cos(r);
        break;
    }
    return DoubleBoundedSine{value, 3 * U * std::fabs(r) + 2.01 * U * std::fabs(value) + 0x1p-68};
}

std::optional<DoubleBoundedIntensity> DoubleIntensityFromPhases(const SimulationState& s) {
    const Extended n = s.SlitCount;
    const PhasePairs phases{SplitExtended(s.SlitPhase), SplitExtended(s.GratingPhase),
                            SplitExtended(n * s.GratingPhase)};
    return DoubleIntensityFromPhases(phases, s.SlitCount, static_cast<double>(s.PeakIntensity));
}

std::optional<DoubleBoundedIntensity> DoubleIntensityFromPhases(const PhasePairs& phases,
                                                                std::int32_t slitCount, double peak) {
    const auto sinNGamma = DoubleSine(phases.nGrating);
    const auto sinBeta = DoubleSine(phases.slit);
    const auto sinGamma = DoubleSine(phases.grating);
    if (!sinNGamma || !sinBeta || !sinGamma)
        return std::nullopt;
    const auto nd = static_cast<double>(slitCount);
    const double beta = phases.slit.hi; // the phase rounded to double

    auto product = [](double a, double ea, double b, double eb, double& e) {
        const double p = a * b;
        const double exact = std::fabs(a) * eb + std::fabs(b) * ea + ea * eb;
        e = exact + R * (std::fabs(p) + exact);
        return p;
    };
    double eNBeta = 0, eNum = 0, eDen = 0, eSquare = 0, eI = 0;
    const double nBeta = product(nd, 0, beta, U * std::fabs(beta), eNBeta);
    const double numerator =
        product(sinNGamma->value, sinNGamma->error, sinBeta->value, sinBeta->error, eNum);
    const double denominator = product(sinGamma->value, sinGamma->error, nBeta, eNBeta, eDen);
    if (slitCount == 1) {
        // One slit: sin(N·γ) and sin γ are the same sine of the same argument on either side, so
        // their error cancels in the quotient (while it is safely away from zero, where the
        // extended formula divides by it too). The quotient is then that of sin β and N·β, each
        // rounded once more, and both bounds below are scaled by |sin γ| as the products are.
        const double g = std::fabs(sinGamma->value);
        if (!(g > 2 * sinGamma->error))
            return std::nullopt;
        eNum = g * (sinBeta->error + R * (std::fabs(sinBeta->value) + sinBeta->error));
        eDen = g * (eNBeta + R * (std::fabs(nBeta) + eNBeta));
    }
    const double margin = std::fabs(denominator) - eDen;
    if (!(margin > std::fabs(denominator) / 2))
        return std::nullopt;
    const double amplitude = numerator / denominator;
    const double eQuotient = (eNum + std::fabs(amplitude) * eDen) / margin;
    const double eAmplitude = eQuotient + R * (std::fabs(amplitude) + eQuotient);
    const double square = product(amplitude, eAmplitude, amplitude, eAmplitude, eSquare);
    const double intensity = product(square, eSquare, peak, U * std::fabs(peak), eI);
    const double error = 1.01 * eI;
    if (!std::isfinite(intensity) || !std::isfinite(error))
        return std::nullopt;
    return DoubleBoundedIntensity{intensity, error};
}
