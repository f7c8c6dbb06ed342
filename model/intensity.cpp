#include "model/intensity.h"

#include "model/extended_sine.h"
#include "model/sampling_grid.h"

#include <cmath>
#include <limits>

void ComputePhases(SimulationState& s) {
    ComputePhasesFromSine(s, Sin(s.Angle));
}

PhaseScales PhaseScalesOf(const SimulationState& s) {
    return {Pi * s.SlitWidth / s.Wavelength, Pi * s.GratingConstant / s.Wavelength};
}

void ComputePhasesFromSine(SimulationState& s, Extended sinTheta) {
    ComputePhasesFromSine(s, sinTheta, PhaseScalesOf(s));
}

void ComputePhasesFromSine(SimulationState& s, Extended sinTheta, const PhaseScales& scales) {
    s.SlitPhase = sinTheta * scales.slit;
    s.GratingPhase = sinTheta * scales.grating;
}

void IntensityFromPhases(SimulationState& s) {
    const Extended n = s.SlitCount;
    const Extended numerator = Sin(n * s.GratingPhase) * Sin(s.SlitPhase);
    const Extended denominator = Sin(s.GratingPhase) * (n * s.SlitPhase);
    const Extended amplitude = numerator / denominator;
    s.Intensity = amplitude * amplitude * s.PeakIntensity;
}

void IntensityAt(SimulationState& s) {
    ComputePhases(s);
    IntensityFromPhases(s);
}

void EnvelopeAt(SimulationState& s, Extended maximumAngle) {
    const Extended phase = Sin(maximumAngle) * (Pi * s.SlitWidth / s.Wavelength);
    const Extended envelope = Sin(phase) / phase;
    s.Intensity = envelope * envelope * s.PeakIntensity;
}

std::optional<BoundedIntensity> FastIntensityFromPhases(const SimulationState& s) {
    // The operations of IntensityFromPhases, in its order.
    const Extended n = s.SlitCount;
    const auto sinGamma = ExtendedSine(s.GratingPhase);
    // With one slit N·γ is γ itself: the same sine, formed once.
    const auto sinNGamma = s.SlitCount == 1 ? sinGamma : ExtendedSine(n * s.GratingPhase);
    const auto sinBeta = ExtendedSine(s.SlitPhase);
    if (!sinNGamma || !sinBeta || !sinGamma)
        return std::nullopt;
    const Extended nBeta = n * s.SlitPhase;
    const Extended numerator = sinNGamma->value * sinBeta->value;
    const Extended denominator = sinGamma->value * nBeta;
    const Extended amplitude = numerator / denominator;
    const Extended intensity = amplitude * amplitude * s.PeakIntensity;

    // First-order propagation of the three sines' errors, plus a few units in the last place
    // for each operation rounding differently on the two sides; doubled for safety. With one
    // slit, sin(N·γ) and sin γ are the same sine of the same argument on either side, so its
    // error cancels in the quotient; its square stays as a guard where sin γ vanishes. A unit
    // is the format's epsilon: 2⁻⁶³ for the x87 format, and a bound that holds for any other.
    constexpr Extended Ulp = ExtendedEpsilon;
    const bool sameSine = s.SlitCount == 1;
    const Extended gammaError = sinGamma->error;
    const Extended numeratorError = (sameSine ? 0 : Abs(sinBeta->value) * sinNGamma->error) +
                                    Abs(sinNGamma->value) * sinBeta->error +
                                    sinNGamma->error * sinBeta->error + 2 * Ulp * Abs(numerator);
    const Extended denominatorError =
        (sameSine ? gammaError * gammaError / Abs(sinGamma->value) : Abs(nBeta) * gammaError) +
        2 * Ulp * Abs(denominator);
    const Extended margin = Abs(denominator) - denominatorError;
    if (!(margin > Abs(denominator) / 2))
        return std::nullopt;
    const Extended a = Abs(amplitude);
    const Extended amplitudeError = (numeratorError + a * denominatorError) / margin + 4 * Ulp * a;
    const Extended error =
        2 * (Abs(s.PeakIntensity) * amplitudeError * (2 * a + amplitudeError) + 4 * Ulp * intensity);
    if (!IsFinite(intensity) || !IsFinite(error))
        return std::nullopt;
    return BoundedIntensity{intensity, error};
}
