#include "model/wavelength_color.h"

#include <gtest/gtest.h>

namespace {

struct ColorCase {
    int nm;
    WaveColor mono;     // multiplier 1.0
    WaveColor spectrum; // multiplier 1.9
    const char* why;
};

const ColorCase Cases[] = {
    {390, {48, 0, 58}, {92, 0, 111}, "violet end, dimmed by the rising brightness"},
    {440, {0, 0, 222}, {0, 0, 422}, "range bound: 440 belongs to blue→cyan, still dimmed"},
    {490, {0, 255, 255}, {0, 484, 484}, "range bound: cyan"},
    {510, {0, 255, 0}, {0, 484, 0}, "range bound: green"},
    {580, {255, 255, 0}, {484, 484, 0}, "range bound: yellow"},
    {633, {255, 47, 0}, {484, 89, 0}, "the default wavelength"},
    {640, {255, 20, 0}, {484, 38, 0}, "both middle and falling brightness rule give 1"},
    {645, {247, 0, 0}, {469, 0, 0}, "range bound: pure red, falling brightness"},
    {700, {157, 0, 0}, {298, 0, 0}, "falling brightness wins over the middle rule"},
    {740, {91, 0, 0}, {173, 0, 0}, "red end"},
};

void ExpectColor(const WaveColor& got, const WaveColor& want) {
    EXPECT_EQ(got.WaveRed, want.WaveRed);
    EXPECT_EQ(got.WaveGreen, want.WaveGreen);
    EXPECT_EQ(got.WaveBlue, want.WaveBlue);
}

TEST(WavelengthColor, WorkedValuesForBothMultipliers) {
    for (const ColorCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.nm << " nm: " << c.why);
        const long double wavelength = c.nm * 1e-9L;
        ExpectColor(WavelengthToColor(wavelength, LightSource::Monochromatic), c.mono);
        ExpectColor(WavelengthToColor(wavelength, LightSource::White), c.spectrum);
        ExpectColor(WavelengthToColor(wavelength, LightSource::Lamp6), c.spectrum);
    }
}

TEST(WavelengthColor, HalfwayTieRoundsToEven) {
    // 500 nm: blue = Round(255 · 10 / 20) = Round(127.5) -> 128 in extended precision, where
    // 500 · 1e-9 · 1e9 lands just below 500.
    EXPECT_EQ(WavelengthToColor(500 * 1e-9L, LightSource::Monochromatic).WaveBlue, 128);
}

TEST(WavelengthColor, PackedColorTakesLowEightBits) {
    // 484 = 0x1E4: the white-light sums use the unclamped value, a packed colour its low byte.
    EXPECT_EQ(PackedColor(WavelengthToColor(490e-9L, LightSource::White)), 0xE4E400u);
    EXPECT_EQ(PackedColor(173, 0, 0), 173u);
    EXPECT_EQ(PackedColor(92, 0, 111), 92u + 111u * 65536u);
}

TEST(WavelengthColor, OutsideTheVisibleRangeIsDark) {
    for (long double nm : {300.0L, 379.9L, 780.1L, 900.0L}) {
        const WaveColor c = WavelengthToColor(nm * 1e-9L, LightSource::Monochromatic);
        EXPECT_EQ(c.WaveRed + c.WaveGreen + c.WaveBlue, 0) << nm;
    }
}

} // namespace
