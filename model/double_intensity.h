#pragma once

#include "model/extended.h"

#include "model/extended_pair.h"
#include "model/simulation_state.h"

#include <cfloat>
#include <cstdint>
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

// The same from the phases β, γ and N·γ held as exact pairs (each the very extended value the
// formula uses), for the slit count N and the peak I₀ rounded to double: no extended operation.
struct PhasePairs {
    ExtendedPair slit, grating, nGrating;
};
std::optional<DoubleBoundedIntensity> DoubleIntensityFromPhases(const PhasePairs& phases,
                                                                std::int32_t slitCount, double peak);

// sin x in double precision for an extended argument, and a bound on its distance from the
// extended Sin(x). Exposed for the tests.
struct DoubleBoundedSine {
    double value;
    double error;
};
std::optional<DoubleBoundedSine> DoubleSine(Extended x);
std::optional<DoubleBoundedSine> DoubleSine(ExtendedPair x);
