#pragma once

#include "model/extended.h"

#include "plot/plot_bitmap.h"

#include <cstdint>

// Xiaolin Wu's anti-aliased line. Each touched pixel is blended towards the line colour by
// its coverage, so curves drawn over each other (the single-slit overlay, one curve per lamp
// line) mix visibly. Segments of a curve share their end pixels, which are blended twice;
// that is part of the look of the curves.
//
// colour is packed R + 256·G + 65536·B; coordinates are picture pixels.
void DrawWuLine(PlotBitmap& plot, std::uint32_t colour, double x0, double y0, double x1, double y1);

// Blends pixel (x, y) towards colour with weight c: 1 replaces the pixel, 0 leaves it.
// Each component is rounded and its low 8 bits are written.
void PlotBlended(PlotBitmap& plot, int x, int y, std::uint32_t colour, Extended c);
