/*
 * Turns the screen's colours into a pixel buffer that is rewritten whole on each call.
 */
#include "session/strip_picture.h"

#include <algorithm>

void StripPicture::show(const ScreenColors& colors, bool painted) {
    std::fill(rgba.begin(), rgba.end(), std::uint8_t{0});
    if (!painted)
        return;
    for (int y = 1; y < Height; ++y)
        for (int x = 1; x < Width; ++x) {
            // Rows follow one another: the pixel at x = 1, y = 1 starts at byte (1000 + 1) * 4 =
            // 4004.
            std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * Width + x) * 4];
            px[0] = static_cast<std::uint8_t>(colors[x].R & 0xFF);
            px[1] = static_cast<std::uint8_t>(colors[x].G & 0xFF);
            px[2] = static_cast<std::uint8_t>(colors[x].B & 0xFF);
            px[3] = 255;
        }
}
