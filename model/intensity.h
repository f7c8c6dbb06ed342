#pragma once

#include "model/extended.h"

#include "model/simulation_state.h"

#include <optional>

// Intensity behind N equal slits of width b at spacing g, for light of wavelength λ at the
// diffraction angle θ:
//
//     I(θ) = I₀ · [ (sin β / β) · (sin Nγ / (N · sin γ)) ]²,   β = (π·b/λ)·sin θ,  γ = (π·g/λ)·sin θ
//
// the single-slit envelope times the normalised grating factor. It is I₀ at θ = 0 and never
// exceeds I₀; with N = 1 it is the single-slit curve. The order of operations is fixed (the
// curves and strip colours are reproduced to the last rounding), so each step is its own line.

// Sets SlitPhase β and GratingPhase γ from Angle, SlitWidth, GratingConstant and Wavelength.
void ComputePhases(SimulationState& s);

// Sets Intensity from the phases already in the state, SlitCount and PeakIntensity.
void IntensityFromPhases(SimulationState& s);

// Both of the above: the full formula at the current Angle.
void IntensityAt(SimulationState& s);

// The envelope at a principal maximum of angle θₖ, where the grating factor is exactly 1:
// Intensity := I₀ · (sin s / s)², s = (π·b/λ)·sin θₖ. The phases are left alone.
void EnvelopeAt(SimulationState& s, Extended maximumAngle);

// As ComputePhases, from sin θ already known (the curves take it from a table of the grid).
void ComputePhasesFromSine(SimulationState& s, Extended sinTheta);

// The phases' factors π·b/λ and π·g/λ, which a sweep forms once: β = sin θ · slit and
// γ = sin θ · grating give the very values of ComputePhasesFromSine, which rounds the factor
// the same way before multiplying.
struct PhaseScales {
    Extended slit;
    Extended grating;
};
PhaseScales PhaseScalesOf(const SimulationState& s);
void ComputePhasesFromSine(SimulationState& s, Extended sinTheta, const PhaseScales& scales);

// What IntensityFromPhases would set, evaluated with the faster sines of extended_sine.h and
// without touching the state: the value and a bound on its distance from IntensityFromPhases'
// result. Nothing when a phase lies beyond those sines' range or the bound cannot be formed
// (a vanishing denominator).
struct BoundedIntensity {
    Extended value;
    Extended error;
};
std::optional<BoundedIntensity> FastIntensityFromPhases(const SimulationState& s);
