// The readout texts with a German and an English decimal separator: the same numbers, the
// separator of the user's settings, and the fixed German words around them.
#include "session/number_text.h"
#include "session/parameters.h"
#include "session/readout_text.h"

#include <gtest/gtest.h>

namespace {
// The text functions take the decimal separator itself as their locale, so these two strings are
// all that differs between the languages here.
constexpr std::string_view German = ",";
constexpr std::string_view English = ".";

// One row gives the four scroll bar positions and the German texts expected for them; the English
// ones are derived by InEnglish, so the two cannot drift apart.
struct ParameterCase {
    const char* why;
    // The bars move in whole steps: g in 1/100 µm, b in 1/10 µm, lambda in nm. Position 1234 of g
    // is thus 12.34 µm, and 57 of b is 5.7 µm.
    int g, b, lambda, n;                                           // scroll bar positions
    const char *edit1, *edit2, *edit3, *label8, *label9, *label10; // German texts
};

const ParameterCase ParameterCases[] = {
    {"start values", 700, 10, 633, 2, "7,00", "1,0", "633", "2 Spalte", "g = 7,0", "b = 1,0"},
    {"all lower limits; one slit is singular", 10, 2, 390, 1, "0,10", "0,2", "390", "1 Spalt", "g = 0,1",
     "b = 0,2"},
    {"all upper limits: no thousands separator", 2000, 200, 740, 100, "20,00", "20,0", "740", "100 Spalte",
     "g = 20,0", "b = 20,0"},
    {"the summary box rounds g to one decimal", 1234, 57, 500, 10, "12,34", "5,7", "500", "10 Spalte",
     "g = 12,3", "b = 5,7"},
};

// Replaces every comma, which is right only as long as the expected texts use the comma for
// nothing but the decimal separator.
std::string InEnglish(std::string text) {
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}
} // namespace

// The state is filled once per row from the positions and then read in both locales, so the texts
// differ by the separator alone. The slit count takes no locale, being a whole number.
TEST(ReadoutText, ParameterReadoutsInBothLocales) {
    for (const ParameterCase& c : ParameterCases) {
        SCOPED_TRACE(c.why);
        SimulationState s;
        SetParametersFromScrollBars(s, {c.g, c.b, c.lambda, c.n});
        for (const std::string_view locale : {German, English}) {
            const auto expect = [&](const char* german) {
                return locale == German ? std::string(german) : InEnglish(german);
            };
            SCOPED_TRACE(locale);
            EXPECT_EQ(GratingEditText(s.GratingConstant, locale), expect(c.edit1));
            EXPECT_EQ(SlitWidthEditText(s.SlitWidth, locale), expect(c.edit2));
            EXPECT_EQ(WavelengthEditText(s.Wavelength, locale), expect(c.edit3));
            EXPECT_EQ(SlitCountLabelText(s.SlitCount), expect(c.label8));
            EXPECT_EQ(GratingLabelText(s.GratingConstant, locale), expect(c.label9));
            EXPECT_EQ(SlitWidthLabelText(s.SlitWidth, locale), expect(c.label10));
        }
    }
}

TEST(ReadoutText, GeneralFormatIsShortestWithoutTrailingZeros) {
    EXPECT_EQ(GeneralText(0.1L, German), "0,1");
    EXPECT_EQ(GeneralText(0.1L, English), "0.1");
    EXPECT_EQ(GeneralText(1234.5L, German), "1234,5");
    EXPECT_EQ(GeneralText(2.0L / 3.0L, English), "0.666666666666667"); // 15 significant digits
    // The exponent form beyond 15 integer digits and below 10⁻⁴, as the C library's "%.15G".
    const struct {
        // The values are doubles, unlike the long double literals above. 999999999999999.5 is
        // exact in a double, so it is a true tie between 999999999999999 and 10¹⁵, and the even
        // neighbour wins.
        double value;
        const char* text;
        const char* why;
    } cases[] = {
        {1e20, "1E+20", "large: exponent form, two exponent digits at least"},
        {1e-5, "1E-05", "below 10^-4: exponent form"},
        {0.0001, "0,0001", "10^-4 itself stays plain"},
        {123456789012345678.0, "1,23456789012346E+17", "rounded to 15 digits"},
        {999999999999999.5, "1E+15", "an exact tie rounds to even and carries into the exponent"},
        {0.30000000000000004, "0,3", "the binary excess is below the 15th digit"},
        {-2.5e-7, "-2,5E-07", "negative"},
        {5e-324, "4,94065645841247E-324", "the smallest subnormal"},
        {0.0, "0", "zero"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralText(c.value, German), c.text) << c.why;
}

TEST(ReadoutText, SourceTexts) {
    const struct {
        // The same 633 nm is passed for every source, but it may appear in the text of the
        // monochromatic one only; the others show fixed words.
        LightSource source;
        const char* afterLambda;
        const char* name;
    } cases[] = {
        {LightSource::Monochromatic, "= 633  nm", "monochrom."}, // two spaces before nm
        {LightSource::White, ": weiß", "390nm - 740nm"},
        {LightSource::Lamp1, ": Linien", "Wasserstoff"},
        {LightSource::Lamp2, ": Linien", "Helium"},
        {LightSource::Lamp3, ": Linien", "Quecksilber"},
        {LightSource::Lamp4, ": Linien", "Cadmium"},
        {LightSource::Lamp5, ": Linien", "Lithium"},
        {LightSource::Lamp6, ": Linien", "Natrium"},
    };
    for (const auto& c : cases) {
        const SourceReadout r = SourceReadoutText(c.source, 633e-9_ext, German);
        EXPECT_EQ(r.afterLambda, c.afterLambda);
        EXPECT_EQ(r.sourceName, c.name);
    }
    // The lower end of the wavelength range: a whole number, so the English separator does not
    // appear, and the two spaces before nm stay.
    EXPECT_EQ(SourceReadoutText(LightSource::Monochromatic, 390e-9_ext, English).afterLambda, "= 390  nm");
}

// The angle is the distance from column 500 divided by the columns per radian: 118 / 1351.35 =
// 0.0873 rad = 5.00°. Columns 382 and 618 lie equally far from the centre and must read the same.
TEST(ReadoutText, PointerAngle) {
    const struct {
        int x;
        const char* german;
        const char* why;
    } cases[] = {
        {500, "0,00", "the centre column is 0°"},
        {618, "5,00", "the +5° tick lies 118 columns right of the centre"},
        {0, "21,20", "left edge: -21.198°, shown without sign"},
        {999, "21,16", "right edge: 499 columns, 21.157°"},
        {382, "5,00", "the -5° tick, shown without sign"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(AngleReadoutText(c.x, German), c.german);
        EXPECT_EQ(AngleReadoutText(c.x, English), InEnglish(c.german));
    }
}

// The intensity is the height above the zero row over the full height, |369 - y| / 360: row 189
// gives 180 / 360 = 0.5, and row 399 gives 30 / 360 = 0.083.
TEST(ReadoutText, PointerIntensity) {
    const struct {
        int y;
        const char* german;
        const char* why;
    } cases[] = {
        {9, "1,000", "I0 = 360 pixels above the zero row 369"},
        {189, "0,500", "half way"},
        {369, "0,000", "the zero row"},
        {399, "0,083", "30 rows below the zero row, shown without sign"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(IntensityReadoutText(c.y, German), c.german);
        EXPECT_EQ(IntensityReadoutText(c.y, English), InEnglish(c.german));
    }
}

TEST(NumberText, HalfwayValuesRoundAwayFromZeroAndZeroHasNoSign) {
    // The desktop's own number formatting takes a value exactly halfway (binary 0.25, 0.125,
    // 2.5) away from zero; a value a hair below half stays below.
    const struct {
        // Whether a value is a tie depends on its binary form: 0.25 is exact and goes up to 0,3,
        // while 0.35, 0.15 and 9.995 are stored slightly below the half and stay down. The sign is
        // decided after rounding, so -0.001 at two decimals is 0,00. 0x1p-70 is about 8.47e-22, so
        // its first digit appears at the 22nd decimal.
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.25, 1, "0,3"},      {0.125, 2, "0,13"},
        {2.5, 0, "3"},         {-0.25, 1, "-0,3"},
        {0.35, 1, "0,3"},      {0.15, 1, "0,1"},
        {9.995, 2, "9,99"},    {9.9999, 2, "10,00"},
        {-0.0, 2, "0,00"},     {-0.001, 2, "0,00"},
        {1234.5, 1, "1234,5"}, {7.0, 2, "7,00"},
        {5e-324, 2, "0,00"},   {0x1p-70, 22, "0,0000000000000000000008"},
        {0.99999, 0, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedText(c.value, c.decimals, ","), c.text) << c.value << " " << c.decimals;
    // U+066B takes two bytes in UTF-8, so the separator has to be handled as a string and not as a
    // single char.
    EXPECT_EQ(FixedText(0.5, 1, "\u066B"), "0\u066B5"); // a separator that is not ASCII
}
