#pragma once

#include "model/extended.h"

#include <cstdint>

// The one record every computation works through. The four parameters come from the
// scroll bars; the other fields are working storage of the computation in progress and
// are set again by each computation before it reads them.
//
// Symbols: g = GratingConstant, b = SlitWidth, λ = Wavelength (all metres), N = SlitCount,
// θ = Angle (radians), I₀ = PeakIntensity, β = SlitPhase, γ = GratingPhase, I = Intensity.
// Everything is in extended precision (80-bit Extended on x86-64).
struct SimulationState {
    Extended GratingConstant = 0;
    Extended SlitWidth = 0;
    Extended Wavelength = 0;
    std::int32_t SlitCount = 0;
    Extended Angle = 0;
    Extended PeakIntensity = 0; // 360 for curve pixels, 1 for strip sums, weight × 360 for lamps
    Extended SlitPhase = 0;     // β = (π·b/λ)·sin θ
    Extended GratingPhase = 0;  // γ = (π·g/λ)·sin θ
    Extended Intensity = 0;
};
