#pragma once

#include "simulation_state.h"

// The four parameter scroll bars: their ranges, start positions and large changes, and how a
// position becomes a physical value. Every bar moves by 1 per small step.
struct ScrollScale {
    int minimum;
    int maximum;
    int initial;
    int largeChange;
};

// g in 0.01 µm steps, 0.1…20 µm, start 7 µm; a page moves it by 0.1 µm.
inline constexpr ScrollScale GratingScale{10, 2000, 700, 10};
// b in 0.1 µm steps, 0.2…20 µm, start 1 µm.
inline constexpr ScrollScale SlitWidthScale{2, 200, 10, 1};
// λ in 1 nm steps over the visible range 390…740 nm, start at the red of a He-Ne laser.
inline constexpr ScrollScale WavelengthScale{390, 740, 633, 1};
// N, 1…100 slits, start with the double slit.
inline constexpr ScrollScale SlitCountScale{1, 100, 2, 1};

// Sets g, b, λ and N from the four positions, in that order. Each value is formed as
// position × 10⁻⁶ (or 10⁻⁹) first and divided afterwards, in extended precision, so that the
// state holds exactly the numbers every curve and strip colour was designed with.
inline void SetParametersFromPositions(SimulationState& s, int grating, int slitWidth, int wavelength,
                                       int slitCount) {
    s.GratingConstant = grating * 1e-6L / 100;
    s.SlitWidth = slitWidth * 1e-6L / 10;
    s.Wavelength = wavelength * 1e-9L;
    s.SlitCount = slitCount;
}
