#include "intensity.h"

#include "sampling_grid.h"

#include <cmath>

void ComputePhases(SimulationState& s) {
    const long double sinTheta = std::sin(s.Angle);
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
