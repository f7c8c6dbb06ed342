/*
 * Checks how a wavelength in metres becomes red, green and blue components, how halves are rounded
 * on the way, and how the components are packed into one integer. Fixed tables of whole
 * wavelengths hold the expected components for the monochromatic source and for sources with the
 * larger multiplier, and a shared helper compares them. Further tables aim at values that fall
 * exactly on a half, so the expectations depend on the extended type as well as on the formulas.
 */
#include "model/rounding.h"
#include "model/wavelength_color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

struct ColorCase {
    int nm;
    WaveColor mono;     // multiplier 1.0
    // Not the rounded mono value times 1.9: at 390 nm 1.9 · 58 = 110.2 would give 110, but blue is
    // 111. The dimmed value must therefore stay unrounded until the multiplier is applied.
    // Components may exceed 255.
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

// Compares each component on its own, so a failure names the channel. The reported line lies in
// here, so the caller's trace has to identify the row.
void ExpectColor(const WaveColor& got, const WaveColor& want) {
    EXPECT_EQ(got.WaveRed, want.WaveRed);
    EXPECT_EQ(got.WaveGreen, want.WaveGreen);
    EXPECT_EQ(got.WaveBlue, want.WaveBlue);
}

TEST(WavelengthColor, WorkedValuesForBothMultipliers) {
    for (const ColorCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.nm << " nm: " << c.why);
        const Extended wavelength = c.nm * 1e-9_ext;
        ExpectColor(WavelengthToColor(wavelength, LightSource::Monochromatic), c.mono);
        ExpectColor(WavelengthToColor(wavelength, LightSource::White), c.spectrum);
        // A lamp must give the same colour as white light at the same wavelength.
        ExpectColor(WavelengthToColor(wavelength, LightSource::Lamp6), c.spectrum);
    }
}

// Round takes a half to the even neighbour, with either argument type. Half away from zero
// would give 1, 3, −1, −3, 127, 485 and 97 on the rows whose even neighbour is the one nearer zero.
TEST(Round, HalvesGoToTheEvenNeighbour) {
    const struct {
        Extended value;
        std::int64_t expected;
        const char* why;
    } cases[] = {
        {0.5_ext, 0, "even below"},
        {1.5_ext, 2, "even above"},
        {2.5_ext, 2, "even below"},
        {-0.5_ext, 0, "minus zero, an integer zero"},
        {-1.5_ext, -2, "even above in magnitude"},
        {-2.5_ext, -2, "even below in magnitude"},
        {127.5_ext, 128, "even above"},
        {126.5_ext, 126, "even below"},
        {484.5_ext, 484, "1.9 · 255, a full spectrum component"},
        {96.5_ext, 96, "the lamp brightness factor at N = 5"},
        {2.5_ext + 2 * ExtendedEpsilon, 3, "one unit above a half: no tie"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.value), c.expected) << static_cast<double>(c.value) << ": " << c.why;
        const auto d = static_cast<double>(c.value);
        // A value that a narrower double cannot hold is skipped: one unit above 2.5 would become
        // 2.5 itself and round to 2, not 3.
        if (d == c.value) {
            EXPECT_EQ(Round(d), c.expected) << d << " as double: " << c.why;
        }
    }
}

// Whole wavelengths whose component is exactly a half in extended precision, in the base ramp
// (multiplier 1.0) or after the multiplier 1.9; 500 nm, just above its half, for contrast.
TEST(WavelengthColor, HalfwayComponentsRoundToEven) {
    const struct {
        int nm;
        LightSource source;
        // A member pointer, so that each row checks just the component that meets the half.
        std::int32_t WaveColor::*component;
        std::int32_t expected;
        const char* why;
    } cases[] = {
        {504, LightSource::Monochromatic, &WaveColor::WaveBlue, 76, "255 · 6 / 20 = 76.5"},
        {508, LightSource::Monochromatic, &WaveColor::WaveBlue, 26, "255 · 2 / 20 = 25.5, odd below"},
        {545, LightSource::Monochromatic, &WaveColor::WaveRed, 128, "255 · 35 / 70 = 127.5, odd below"},
        {501, LightSource::White, &WaveColor::WaveBlue, 218, "1.9 · Round(114.75) = 1.9 · 115 = 218.5"},
        {514, LightSource::Lamp1, &WaveColor::WaveRed, 28, "1.9 · Round(14.57) = 1.9 · 15 = 28.5"},
        {490, LightSource::White, &WaveColor::WaveGreen, 484, "1.9 · 255 = 484.5"},
        {500, LightSource::Monochromatic, &WaveColor::WaveBlue, 128,
         "no tie: 500 · 10⁻⁹ · 10⁹ lands just below 500, 255 · 10 / 20 just above 127.5"},
    };
    // Halves rounded away from zero would fail at 504 nm with 77 and at 501 nm with 219; halves
    // rounded down would fail at 508 nm with 25.
    for (const auto& c : cases)
        EXPECT_EQ(WavelengthToColor(c.nm * 1e-9_ext, c.source).*c.component, c.expected)
            << c.nm << " nm: " << c.why;
}

TEST(WavelengthColor, PackedColorTakesLowEightBits) {
    // 484 = 0x1E4: the white-light sums use the unclamped value, a packed colour its low byte.
    EXPECT_EQ(PackedColor(WavelengthToColor(490e-9_ext, LightSource::White)), 0xE4E400u);
    EXPECT_EQ(PackedColor(173, 0, 0), 173u);
    // Red sits in the lowest byte and blue in the third, hence the factor 65536.
    EXPECT_EQ(PackedColor(92, 0, 111), 92u + 111u * 65536u);
}

TEST(WavelengthColor, OutsideTheVisibleRangeIsDark) {
    // 379.9 and 780.1 lie just outside the limits of 380 and 780 nm.
    for (long double nm : {300.0L, 379.9L, 780.1L, 900.0L}) {
        const WaveColor c = WavelengthToColor(nm * 1e-9_ext, LightSource::Monochromatic);
        EXPECT_EQ(c.WaveRed + c.WaveGreen + c.WaveBlue, 0) << nm;
    }
}

} // namespace
