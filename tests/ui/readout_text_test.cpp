// The readout texts in a German, an English and the C locale: the same numbers, the decimal
// separator of the locale, and the fixed German words around them.
#include "parameter_scales.h"
#include "readout_text.h"

#include <gtest/gtest.h>

namespace {
// The tests compare a locale with this one to choose the expected text, so a locale that isn't
// German gets the decimal point.
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// One set of scroll bar positions and the six texts it must give. The positions are whole numbers:
// g counts hundredths, b tenths and lambda whole nanometres, so g = 1234 reads 12,34.
struct ParameterCase {
    const char* why;
    int g, b, lambda, n;                                           // scroll bar positions
    const char *edit1, *edit2, *edit3, *label8, *label9, *label10; // German texts
};

// The edit texts show g with two decimals and the label with one, so 1234 gives both "12,34" and
// "g = 12,3". The upper limits, 2000 and 200, still keep their trailing zeros.
const ParameterCase ParameterCases[] = {
    {"start values", 700, 10, 633, 2, "7,00", "1,0", "633", "2 Spalte", "g = 7,0", "b = 1,0"},
    {"all lower limits; one slit is singular", 10, 2, 390, 1, "0,10", "0,2", "390", "1 Spalt", "g = 0,1",
     "b = 0,2"},
    {"all upper limits: no thousands separator", 2000, 200, 740, 100, "20,00", "20,0", "740", "100 Spalte",
     "g = 20,0", "b = 20,0"},
    {"the summary box rounds g to one decimal", 1234, 57, 500, 10, "12,34", "5,7", "500", "10 Spalte",
     "g = 12,3", "b = 5,7"},
};

// Swapping every comma is enough because the texts passed in use it only as the decimal separator.
// The result serves for the C locale too.
QString InEnglish(const char* german) {
    return QString::fromUtf8(german).replace(QLatin1Char(','), QLatin1Char('.'));
}
} // namespace

TEST(ReadoutText, ParameterReadoutsInBothLocales) {
    for (const ParameterCase& c : ParameterCases) {
        SCOPED_TRACE(c.why);
        SimulationState s;
        // The order is g, b, lambda, n. One state is then formatted in all three locales, so a
        // difference between them can only come from the formatting.
        SetParametersFromScrollBars(s, {c.g, c.b, c.lambda, c.n});
        for (const QLocale& locale : {German, English, QLocale::c()}) {
            const auto expect = [&](const char* german) {
                return locale == German ? QString::fromUtf8(german) : InEnglish(german);
            };
            // Joins the case's own trace, so a failure names both the parameter set and the
            // locale.
            SCOPED_TRACE(locale.name().toStdString());
            EXPECT_EQ(GratingEditText(s.GratingConstant, locale), expect(c.edit1));
            EXPECT_EQ(SlitWidthEditText(s.SlitWidth, locale), expect(c.edit2));
            EXPECT_EQ(WavelengthEditText(s.Wavelength, locale), expect(c.edit3));
            EXPECT_EQ(SlitCountLabelText(s.SlitCount, locale), expect(c.label8));
            EXPECT_EQ(GratingLabelText(s.GratingConstant, locale), expect(c.label9));
            EXPECT_EQ(SlitWidthLabelText(s.SlitWidth, locale), expect(c.label10));
        }
    }
}

TEST(ReadoutText, GeneralFormatIsShortestWithoutTrailingZeros) {
    EXPECT_EQ(GeneralText(0.1L, German), "0,1");
    EXPECT_EQ(GeneralText(0.1L, English), "0.1");
    // German would group this as 1.234,5; the general format must leave the thousands separator
    // out.
    EXPECT_EQ(GeneralText(1234.5L, German), "1234,5");
    EXPECT_EQ(GeneralText(2.0L / 3.0L, English), "0.666666666666667"); // 15 significant digits
}

TEST(ReadoutText, SourceTexts) {
    const struct {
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
        // Every source gets 633 nm, but only the monochromatic text may show it; the white and
        // lamp texts are fixed words.
        const SourceReadout r = SourceReadoutText(c.source, 633e-9L, German);
        EXPECT_EQ(r.afterLambda, QString::fromUtf8(c.afterLambda));
        EXPECT_EQ(r.sourceName, QString::fromUtf8(c.name));
    }
    // A second wavelength proves that the number comes from the argument, given in metres and
    // shown in whole nanometres.
    EXPECT_EQ(SourceReadoutText(LightSource::Monochromatic, 390e-9L, English).afterLambda, "= 390  nm");
}

// The angle grows evenly with the distance from column 500, about 23.59 columns to a degree: 118 /
// 23.59 gives 5,00. The plot has 500 columns to the left of the centre but 499 to the right, hence
// 21,20 at one edge and 21,16 at the other.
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
        EXPECT_EQ(AngleReadoutText(c.x, German), QString::fromUtf8(c.german));
        EXPECT_EQ(AngleReadoutText(c.x, English), InEnglish(c.german));
        EXPECT_EQ(AngleReadoutText(c.x, QLocale::c()), InEnglish(c.german));
    }
}

// The value is the distance from row 369 divided by 360, without its sign: row 189 gives 180 / 360
// = 0,500 and row 399 gives 30 / 360 = 0,083.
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
        EXPECT_EQ(IntensityReadoutText(c.y, German), QString::fromUtf8(c.german));
        EXPECT_EQ(IntensityReadoutText(c.y, English), InEnglish(c.german));
        EXPECT_EQ(IntensityReadoutText(c.y, QLocale::c()), InEnglish(c.german));
    }
}
