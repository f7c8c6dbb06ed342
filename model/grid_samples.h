#pragma once

#include "model/extended.h"

#include "model/sampling_grid.h"

#include <array>

// The 1000 samples of the grid, tabled once: the angle exactly as a sweep accumulates it, its
// sine as the library gives it (every curve of every drawing evaluates the same 1000 sines),
// and its column.
struct GridSample {
    Extended angle;
    Extended sine;
    int column;
};

const std::array<GridSample, SampleCount>& GridSamples();
