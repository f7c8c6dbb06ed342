#pragma once

#include <array>
#include <cstdint>

// Colour of one column of the observation-screen strip, 0…255 per component once computed.
struct TScreenColor {
    std::int32_t R = 0;
    std::int32_t G = 0;
    std::int32_t B = 0;
};

// Indexed by plot column. Sweeps write 0…999 and the strip paints 1…1000; the entries from
// 1000 on are never written and stay black.
inline constexpr int ScreenColorCount = 1201;
using ScreenColors = std::array<TScreenColor, ScreenColorCount>;
