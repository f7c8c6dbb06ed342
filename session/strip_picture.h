#pragma once

#include "model/screen_colors.h"

#include <cstdint>
#include <vector>

// The observation-screen strip as both views paint it, 1000 × 86 pixels, four bytes a pixel R,
// G, B, A. The painted colours stand as vertical lines in columns 1…999 over rows 1…85, column i
// of ScreenColors at column i, in the low 8 bits of each component; everything else, and the
// whole picture while the strip is cleared, is transparent (A = 0), so that the black panel
// beneath, with its light bevel along column 0, shows through.
struct StripPicture {
    static constexpr int Width = 1000;
    static constexpr int Height = 86;
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(Width * Height * 4);

    // Paints the colours (painted) or clears the picture.
    void show(const ScreenColors& colors, bool painted);
};
