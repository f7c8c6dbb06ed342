#pragma once

#include "model/simulation_state.h"

#include <optional>

// The four parameters as the scroll bars hold them, and their initial positions:
// g = 7 µm (0.01 µm per step), b = 1 µm (0.1 µm per step), λ = 633 nm (1 nm per step), N = 2.
struct ScrollPositions {
    int gratingConstant = 700; // 10…2000
    int slitWidth = 10;        // 2…200
    int wavelength = 633;      // 390…740
    int slitCount = 2;         // 1…100
};

// Sets GratingConstant, SlitWidth, Wavelength and SlitCount, in that order, each scaled to
// metres by multiplying first and dividing second. No other field changes.
inline void SetParametersFromScrollBars(SimulationState& s, const ScrollPositions& p) {
    s.GratingConstant = Extended(p.gratingConstant) * 1e-6_ext / 100;
    s.SlitWidth = Extended(p.slitWidth) * 1e-6_ext / 10;
    s.Wavelength = Extended(p.wavelength) * 1e-9_ext;
    s.SlitCount = p.slitCount;
}

// A state of its own at the bars' positions, for a computation that must leave the session's
// single instance alone (a reading, a mark, λ₂'s sweep); with `wavelengthNm` the wavelength read
// as if its bar stood there. Only the four parameters are set, as ReadParameters sets them.
inline SimulationState StateOfPositions(const ScrollPositions& p,
                                        std::optional<int> wavelengthNm = std::nullopt) {
    ScrollPositions at = p;
    if (wavelengthNm)
        at.wavelength = *wavelengthNm;
    SimulationState s;
    SetParametersFromScrollBars(s, at);
    return s;
}
