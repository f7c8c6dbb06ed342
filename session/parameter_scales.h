#pragma once

#include "model/scroll_parameters.h"

#include <array>

// The four parameter scroll bars of the window: ScrollBar1 (grating constant g), ScrollBar2
// (slit width b), ScrollBar3 (wavelength λ) and ScrollBar4 (slit count N).
enum class Parameter { GratingConstant, SlitWidth, Wavelength, SlitCount };
inline constexpr std::array<Parameter, 4> AllParameters = {Parameter::GratingConstant, Parameter::SlitWidth,
                                                           Parameter::Wavelength, Parameter::SlitCount};

// A bar's range, start position and large change. Every bar moves by 1 per small step; the
// start positions are the model's defaults (scroll_parameters.h).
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

inline constexpr const ScrollScale& ScaleOf(Parameter p) {
    switch (p) {
    case Parameter::GratingConstant:
        return GratingScale;
    case Parameter::SlitWidth:
        return SlitWidthScale;
    case Parameter::Wavelength:
        return WavelengthScale;
    case Parameter::SlitCount:
        break;
    }
    return SlitCountScale;
}

inline constexpr int& PositionOf(ScrollPositions& positions, Parameter p) {
    switch (p) {
    case Parameter::GratingConstant:
        return positions.gratingConstant;
    case Parameter::SlitWidth:
        return positions.slitWidth;
    case Parameter::Wavelength:
        return positions.wavelength;
    case Parameter::SlitCount:
        break;
    }
    return positions.slitCount;
}

inline constexpr int PositionOf(const ScrollPositions& positions, Parameter p) {
    return PositionOf(const_cast<ScrollPositions&>(positions), p);
}
