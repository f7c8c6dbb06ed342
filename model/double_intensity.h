#pragma once

#include "model/extended.h"

#include "model/simulation_state.h"

#include <cfloat>
#include <optional>

// The bounds count one rounding to double per operation, which needs double arithmetic without
// excess precision (not the x87 unit's 80-bit registers).
static_assert(FLT_EVAL_METHOD == 0);

// The curve sample's formula (IntensityFromPhases) evaluated in double precision from the
// state's extended phases, with a bound on its distance from the extended result. Nothing when
// a phase lies beyond the exact reduction below, the denominator is not safely away from zero,
// or a value is not finite.
struct DoubleBoundedIntensity {
    double value;
    double error; // bound on |value − IntensityFromPhases' Intensity|
};
std::optional<DoubleBoundedIntensity> DoubleIntensityFromPhases(const SimulationState& s);

// sin x in double precision for an extended argument, and a bound on its distance from the
// extended Sin(x). Exposed for the tests.
struct DoubleBoundedSine {
    double value;
    double error;
};
std::optional<DoubleBoundedSine> DoubleSine(Extended x);
