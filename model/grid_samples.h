#pragma once

#include "model/extended.h"

#include "model/extended_pair.h"
#include "model/sampling_grid.h"

#include <array>

// The 1000 samples of the grid, tabled once: the angle exactly as a sweep accumulates it, its
// sine as the library gives it (every curve of every drawing evaluates the same 1000 sines),
// its column, and the sine once more as an exact pair of doubles, from which a curve sample forms
// its phases without extended operations.
struct GridSample {
    Extended angle;
    Extended sine;
    int column;
    ExtendedPair sinePair;
};

const std::array<GridSample, SampleCount>& GridSamples();
