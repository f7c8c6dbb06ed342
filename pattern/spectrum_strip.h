#pragma once

#include "model/extended.h"

#include "model/screen_colors.h"
#include "model/simulation_state.h"
#include "model/wavelength_color.h"
#include "pattern/strip_color.h"

#include <functional>
#include <vector>

// A share of the strip's samples, for a computation split between instances that share no
// memory (the page's two workers): the samples are handed out in chunks of SamplesPerChunk, and
// chunk c belongs to share c mod count. The chunks alternate so that the costly columns near the
// principal maxima fall to every share alike.
struct StripShare {
    int index = 0;
    int count = 1;
};

// Samples handed out at a time: small enough that both cores finish together, large enough
// that handing out costs nothing.
inline constexpr int SamplesPerChunk = 8;

// Which share computes sample i (0…SampleCount−1).
inline int ShareOfSample(int sample, int shareCount) {
    return sample / SamplesPerChunk % shareCount;
}
// How many samples a share computes.
int SamplesInShare(StripShare share);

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
//
// Given a share, only its samples are computed and their columns written, and progress(k) runs
// for k = 1…SamplesInShare(share); the shares' colours together make the whole strip
// (MergeStripShares).
int ComputeSpectrumStrip(SimulationState& s, const std::vector<StripLine>& lines,
                         const SpectrumStripRule& rule, ScreenColors& colors,
                         const std::function<void(int)>& progress, StripShare share = {});

// The whole strip from its shares' colours, shares[k] as share k of shares.size() computed it:
// each sample's column from the share that computed it, the columns no sample reaches from
// share 0.
void MergeStripShares(const std::vector<const ScreenColors*>& shares, ScreenColors& colors);
