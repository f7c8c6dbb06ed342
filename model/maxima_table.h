#pragma once

#include "model/extended.h"

#include "model/simulation_state.h"

#include <array>
#include <cstdint>

// Principal maxima of the grating, one mark per plot column. The maxima of many slits are
// narrower than one sample step, so no sample angle hits them; a main curve looks the
// column up here and draws the exact envelope height of the maximum instead.
struct TMaximumMark {
    std::int32_t Marked = 0;
    Extended Angle = 1e-6_ext; // θₖ of the maximum, radians (the same positive value on both sides)
};

// 1011 entries; only columns 0…1000 are ever marked or read.
inline constexpr int MaximaTableSize = 1011;
using MaximaTable = std::array<TMaximumMark, MaximaTableSize>;

// Above this sine of the diffraction angle the scan for orders stops (about 64°, far off the plot).
inline constexpr Extended MaximaSineLimit = 0.9_ext;

void ClearMaxima(MaximaTable& table);

// Marks the orders k = 1, 2, … of the grating equation sin θₖ = k·λ/g for the state's
// Wavelength and GratingConstant, left and right of the centre. The first order at or past
// the plot edge is still marked, on the clamped columns 0 and 1000 which no curve draws.
void MarkPrincipalMaxima(MaximaTable& table, const SimulationState& s);

// The rule every main curve uses for the sample at state.Angle: compute the phases, then
// the envelope at the mark if the sample's column is marked, otherwise the N-slit formula.
// Returns the sample's column.
int SampleWithMaxima(SimulationState& s, const MaximaTable& table);
