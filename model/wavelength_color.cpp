#include "model/wavelength_color.h"

#include "model/rounding.h"

namespace {

struct Rgb {
    Extended r, g, b;
};

// Hue ramp: violet → blue → cyan → green → yellow → red. Each range's lower bound is closed.
// 255 × the difference is formed first, then divided, then rounded.
Rgb BaseColor(Extended w) {
    if (w >= 380 && w < 440)
        return {static_cast<Extended>(Round(255 * (440 - w) / 60)), 0, 255};
    if (w >= 440 && w < 490)
        return {0, static_cast<Extended>(Round(255 * (w - 440) / 50)), 255};
    if (w >= 490 && w < 510)
        return {0, 255, static_cast<Extended>(Round(255 * (510 - w) / 20))};
    if (w >= 510 && w < 580)
        return {static_cast<Extended>(Round(255 * (w - 510) / 70)), 255, 0};
    if (w >= 580 && w < 645)
        return {255, static_cast<Extended>(Round(255 * (645 - w) / 65)), 0};
    if (w >= 645 && w <= 780)
        return {255, 0, 0};
    return {0, 0, 0}; // outside the visible range: no light
}

// Eye sensitivity: rises from 0.1 at 380 nm to 1 at 450 nm, and falls from 1 at 640 nm to
// 0.1 at 780 nm. The rules are applied in order and a later match replaces an earlier one,
// so on 640…700 nm the fall-off wins.
Extended Brightness(Extended w) {
    Extended f = 0;
    if (w >= 380 && w < 450)
        f = (w - 380) * 0.9_ext / 70 + 0.1_ext;
    if (w >= 450 && w < 700)
        f = 1;
    if (w >= 640 && w <= 780)
        f = (780 - w) * 0.9_ext / 140 + 0.1_ext;
    return f;
}

} // namespace

WaveColor WavelengthToColor(Extended wavelength, LightSource source) {
    const Extended w = wavelength * 1e9_ext;
    const Rgb base = BaseColor(w);
    const Extended m = source == LightSource::Monochromatic ? MonochromaticMultiplier : SpectrumMultiplier;
    const Extended fm = Brightness(w) * m;
    return {static_cast<std::int32_t>(Round(fm * base.r)), static_cast<std::int32_t>(Round(fm * base.g)),
            static_cast<std::int32_t>(Round(fm * base.b))};
}
