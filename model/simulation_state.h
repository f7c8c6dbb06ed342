#pragma once

#include <cstdint>

// The one record every computation works through. The four parameters come from the
// scroll bars; the other fields are working storage of the computation in progress and
// are set again by each computation before it reads them.
//
// Symbols: g = GratingConstant, b = SlitWidth, λ = Wavelength (all metres), N = SlitCount,
// θ = Angle (radians), I₀ = PeakIntensity, β = SlitPhase, γ = GratingPhase, I = Intensity.
// Everything is in extended precision (80-bit long double on x86-64).
struct SimulationState {
    long double GratingConstant = 0;
    long double SlitWidth = 0;
    long double Wavelength = 0;
    std::int32_t SlitCount = 0;
    long double Angle = 0;
    long double PeakIntensity = 0; // 360 for curve pixels, 1 for strip sums, weight × 360 for lamps
    long double SlitPhase = 0;     // β = (π·b/λ)·sin θ
    long double GratingPhase = 0;  // γ = (π·g/λ)·sin θ
    long double Intensity = 0;
};
