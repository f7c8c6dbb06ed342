#pragma once

#include "model/extended.h"

#include "model/rounding.h"

// Every curve and every strip colour is evaluated on the same 1000 angles, so plot columns,
// strip columns and the pointer readouts agree.
//
// The sweep accumulates: Angle := SampleStart, then Angle := Angle + SampleStep after each
// sample while Angle <= SampleLimit. That yields θⱼ = θ₀ + j·0.00074 for j = 0…999; no sample
// is exactly 0 (θ₅₀₀ ≈ 1.27e-5), which keeps sin γ away from zero at the centre.
inline constexpr Extended SampleStart = -0.36998727_ext;
inline constexpr Extended SampleStep = 0.00074_ext;
inline constexpr Extended SampleLimit = 0.37_ext;
inline constexpr int SampleCount = 1000;

// Angle ↔ column: x = Round(θ · 1351.35) + 500, so one degree is about 23.585 columns.
inline constexpr Extended PixelsPerRadian = 1351.35_ext;
inline constexpr int CenterColumn = 500;
// 1351.35 · π, the divisor that turns a column offset into degrees.
inline constexpr Extended ColumnsPer180Degrees = 4245.3912324285675_ext;

inline constexpr Extended Pi = 3.141592653589793238462643383279502884_ext;

inline int ColumnOfAngle(Extended angle) {
    return static_cast<int>(Round(angle * PixelsPerRadian)) + CenterColumn;
}

// Degrees under column x (signed; the readouts show the absolute value).
inline Extended DegreesOfColumn(int x) {
    return static_cast<Extended>((x - CenterColumn) * 180) / ColumnsPer180Degrees;
}

// Runs body() once per sample of the grid, with state.Angle set to the sample angle.
// The angle is advanced in the state itself, exactly as the sweep accumulates it.
template <class State, class Body> void SweepSamplingGrid(State& state, Body&& body) {
    state.Angle = SampleStart;
    do {
        body();
        state.Angle = state.Angle + SampleStep;
    } while (state.Angle <= SampleLimit);
}
