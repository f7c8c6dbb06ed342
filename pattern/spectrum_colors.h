#pragma once

#include "model/wavelength_color.h"

#include <array>

// The ×1.9 colours of the 351 whole nanometres 390…740, built once: the white-light strip
// needs each of them at every one of its 1000 sample angles.
using SpectrumColors = std::array<WaveColor, 351>;
const SpectrumColors& WhiteSpectrumColors();
