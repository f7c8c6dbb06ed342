#pragma once

#include "model/extended.h"

#include "model/grid_samples.h"
#include "model/maxima_table.h"
#include "model/screen_colors.h"
#include "model/simulation_state.h"
#include "model/wavelength_color.h"

// One sample of a curve, for drawing: the phases from the grid's sine, then the intensity by
// the sample rule (the envelope at a column marked in maxima, if given; the N-slit formula
// otherwise), and the row of the curve point as the curve passes it on, in double precision.
//
// The formula's three sines of large phases are the cost of a curve. The whole formula is
// first evaluated in double precision (double_intensity.h), then with the sines from
// ExtendedSine; a row is kept when every intensity within that evaluation's bound gives the
// same double row (and, for the monochromatic sweep, the same strip colour). Otherwise, and
// always at the sweep's last sample (whose working fields the state keeps), the formula runs as
// IntensityFromPhases. The picture and the colours are therefore those of the formula
// evaluated in extended precision throughout.
struct CurveSample {
    const MaximaTable* maxima = nullptr;   // main curves only
    const WaveColor* stripColor = nullptr; // the monochromatic sweep also yields the strip colour
};

double SampleRow(SimulationState& s, const GridSample& sample, bool last, const CurveSample& kind,
                 TScreenColor* color = nullptr);
