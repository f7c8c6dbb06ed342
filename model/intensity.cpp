#include "model/intensity.h"

#include "model/extended_sine.h"
#include "model/sampling_grid.h"

#include <cmath>
#include <limits>

void ComputePhases(SimulationState& s) {
    ComputePhasesFromSine(s, std::sin(s.Angle));
}

void ComputePhasesFromSine(SimulationState& s, long double sinTheta) {
    s.SlitPhase = sinTheta * (Pi * s.SlitWidth / s.Wavelength);
    s.GratingPhase = sinTheta * (Pi * s.GratingConstant / s.Wavelength);
}

void IntensityFromPhases(SimulationState& s) {
    const long double n = s.SlitCount;
    const long double numerator = std::sin(n * s.GratingPhase) * std::sin(s.SlitPhase);
    const long double denominator = std::sin(s.GratingPhase) * (n * s.SlitPhase);
    const long double amplitude = numerator / denominator;
    s.Intensity = amplitude * amplitude * s.PeakIntensity;
}

void IntensityAt(SimulationState& s) {
    ComputePhases(s);
    IntensityFromPhases(s);
}

void EnvelopeAt(SimulationState& s, long double maximumAngle) {
    const long double phase = std::sin(maximumAngle) * (Pi * s.SlitWidth / s.Wavelength);
    const long double envelope = std::sin(phase) / phase;
    s.Intensity = envelope * envelope * s.PeakIntensity;
}

std::optional<BoundedIntensity> FastIntensityFromPhases(const SimulationState& s) {
    // The operations of IntensityFromPhases, in its order.
    const long double n = s.SlitCount;
    const auto sinNGamma = ExtendedSine(n * s.GratingPhase);
    const auto sinBeta = ExtendedSine(s.SlitPhase);
    const auto sinGamma = ExtendedSine(s.GratingPhase);
    if (!sinNGamma || !sinBeta || !sinGamma)
        return std::nullopt;
    const long double nBeta = n * s.SlitPhase;
    const long double numerator = sinNGamma->value * sinBeta->value;
    const long double denominator = sinGamma->value * nBeta;
    const long double amplitude = numerator / denominator;
    const long double intensity = amplitude * amplitude * s.PeakIntensity;

    // First-order propagation of the three sines' errors, plus a few units in the last place
    // for each operation rounding differently on the two sides; doubled for safety. With one
    // slit, sin(N·γ) and sin γ are the same sine of the same argument on either side, so its
    // error cancels in the quotient; its square stays as a guard where sin γ vanishes. A unit
    // is the format's epsilon: 2⁻⁶³ for the x87 format, and a bound that holds for any other.
    constexpr long double Ulp = std::numeric_limits<long double>::epsilon();
    const bool sameSine = s.SlitCount == 1;
    const long double gammaError = sinGamma->error;
    const long double numeratorError = (sameSine ? 0 : std::fabs(sinBeta->value) * sinNGamma->error) +
                                       std::fabs(sinNGamma->value) * sinBeta->error +
                                       sinNGamma->error * sinBeta->error + 2 * Ulp * std::fabs(numerator);
    const long double denominatorError =
        (sameSine ? gammaError * gammaError / std::fabs(sinGamma->value) : std::fabs(nBeta) * gammaError) +
        2 * Ulp * std::fabs(denominator);
    const long double margin = std::fabs(denominator) - denominatorError;
    if (!(margin > std::fabs(denominator) / 2))
        return std::nullopt;
    const long double a = std::fabs(amplitude);
    const long double amplitudeError = (numeratorError + a * denominatorError) / margin + 4 * Ulp * a;
    const long double error =
        2 * (std::fabs(s.PeakIntensity) * amplitudeError * (2 * a + amplitudeError) + 4 * Ulp * intensity);
    if (!std::isfinite(intensity) || !std::isfinite(error))
        return std::nullopt;
    return BoundedIntensity{intensity, error};
}
