#pragma once

#include "scroll_parameters.h"

// The four parameter scroll bars: their ranges, start positions and large changes. Every bar
// moves by 1 per small step; the start positions are the model's defaults (scroll_parameters.h).
struct ScrollScale {
    int minimum;
    int maximum;
    int initial;
    int largeChange;
};

// g in 0.01 µm steps, 0.1…20 µm, start 7 µm; a page moves it by 0.1 µm.
inline constexpr ScrollScale GratingScale{10, 2000, ScrollPositions{}.gratingConstant, 10};
// b in 0.1 µm steps, 0.2…20 µm, start 1 µm.
inline constexpr ScrollScale SlitWidthScale{2, 200, ScrollPositions{}.slitWidth, 1};
// λ in 1 nm steps over the visible range 390…740 nm, start at the red of a He-Ne laser.
inline constexpr ScrollScale WavelengthScale{390, 740, ScrollPositions{}.wavelength, 1};
// N, 1…100 slits, start with the double slit.
inline constexpr ScrollScale SlitCountScale{1, 100, ScrollPositions{}.slitCount, 1};
