#pragma once

#include "model/extended.h"

#include "model/light_source.h"

#include <cstdint>

// Colour of light of one wavelength: a piecewise-linear hue ramp over 380…780 nm, dimmed
// towards both ends of the visible range, then scaled by a multiplier (1.0 for the
// monochromatic source, 1.9 for white light and the lamps, whose strips sum many colours).
// The components are not clamped: with 1.9 they reach 484.
struct WaveColor {
    std::int32_t WaveRed = 0;
    std::int32_t WaveGreen = 0;
    std::int32_t WaveBlue = 0;
};

inline constexpr Extended MonochromaticMultiplier = 1.0_ext;
inline constexpr Extended SpectrumMultiplier = 1.9_ext;

// λ in metres; the multiplier follows the selected light source.
WaveColor WavelengthToColor(Extended wavelength, LightSource source);

// A packed colour R + 256·G + 65536·B from the low 8 bits of each component.
inline std::uint32_t PackedColor(std::int32_t r, std::int32_t g, std::int32_t b) {
    return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16;
}
inline std::uint32_t PackedColor(const WaveColor& c) {
    return PackedColor(c.WaveRed, c.WaveGreen, c.WaveBlue);
}
