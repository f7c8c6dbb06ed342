#pragma once

#include "model/extended.h"

#include "model/screen_colors.h"
#include "model/simulation_state.h"
#include "model/wavelength_color.h"
#include "pattern/strip_color.h"

#include <functional>
#include <vector>

// One line of a spectrum as the strip sums it: the white-light spectrum is 351 lines of
// weight 1, a lamp a handful of weighted lines.
struct StripLine {
    Extended wavelength; // metres
    Extended weight;
    WaveColor color; // ×1.9
};

// The strip colours of a spectrum at every sample of the grid, from the parameters already in
// the state (PeakIntensity 1): at each sample S = Σ colour · weight · I(θ, λ) per component,
// compressed by the rule. The result equals the evaluation in extended precision sample by
// sample and line by line, entry for entry; it is reached faster by summing in double
// precision on both processor cores and evaluating in extended precision only the columns
// whose colour the double sum cannot settle. progress(k) runs on the calling thread for
// k = 1…1000, in order. The state is left as the extended evaluation leaves it: Angle past
// the last sample, and the working fields of the last line at the last sample. Returns how
// many columns needed the extended evaluation.
int ComputeSpectrumStrip(SimulationState& s, const std::vector<StripLine>& lines,
                         const SpectrumStripRule& rule, ScreenColors& colors,
                         const std::function<void(int)>& progress);
