#pragma once

#include "model/extended.h"

#include "model/extended_pair.h"
#include "model/grid_samples.h"
#include "model/intensity.h"
#include "model/maxima_table.h"
#include "model/screen_colors.h"
#include "model/simulation_state.h"
#include "model/wavelength_color.h"
#include "pattern/strip_color.h"

#include <cstdint>
#include <optional>

// One sample of a curve, for drawing: the phases from the grid's sine, then the intensity by
// the sample rule (the envelope at a column marked in maxima, if given; the N-slit formula
// otherwise), and the row of the curve point as the curve passes it on, in double precision.
//
// The formula's three sines of large phases are the cost of a curve. The whole formula is
// first evaluated in double precision (double_intensity.h), from the phases β, γ and N·γ formed
// exactly as Extended forms them but in double arithmetic (extended_pair.h), the strip colour
// settled in double too (strip_color.h): in the page, where every extended operation is
// software, most samples take no extended operation at all. In the page a sample the double
// bound leaves open is then carried out on exact pairs (pair_intensity.h), which gives Intensity
// itself. Then, from the phases in extended precision, with the sines from ExtendedSine; a row
// is kept when every intensity within that evaluation's bound gives the same double row (and,
// for the monochromatic sweep, the same strip colour). Otherwise, and always at the sweep's
// last sample (whose working fields the state keeps: phases and intensity as the extended
// sweep leaves them), the formula runs as IntensityFromPhases. The picture and the colours are
// therefore those of the formula evaluated in extended precision throughout.
struct CurveSample {
    const MaximaTable* maxima = nullptr;   // main curves only
    const WaveColor* stripColor = nullptr; // the monochromatic sweep also yields the strip colour
};

// A sweep's samples: the factors that do not change along the sweep (π·b/λ and π·g/λ, in
// Extended and as exact pairs, N, I₀ and the strip weights) formed once from the state, which
// must keep its wavelength, widths, slit count and peak for the whole sweep.
class CurveSampler {
  public:
    CurveSampler(const SimulationState& s, const CurveSample& kind);
    double row(SimulationState& s, const GridSample& sample, bool last, TScreenColor* color = nullptr) const;

  private:
    CurveSample kind_;
    PhaseScales scales_;
    ExtendedPair slitScale_;
    ExtendedPair gratingScale_;
    std::int32_t slitCount_;
    double peak_;
    ExtendedPair peakPair_;
    std::optional<MonochromaticStripWeights> weights_;
};

// One sample on its own (a sampler for just this call).
double SampleRow(SimulationState& s, const GridSample& sample, bool last, const CurveSample& kind,
                 TScreenColor* color = nullptr);
