// The German texts a screen reader gets: descriptions of the plot and the strip that follow
// what they show, the summary box readouts with their units, the bars' values with units, the
// strip's colours in words and the info page as text.
#include "model/line_table.h"
#include "session/accessible_text.h"
#include "session/colour_words.h"
#include "session/info_text.h"
#include "session/parameters.h"

#include <gtest/gtest.h>

namespace {
// These stand for a locale by its decimal separator alone; the words remain German, so the English
// cases turn "7,00" into "7.00" and change nothing else.
constexpr std::string_view German = ",";
constexpr std::string_view English = ".";

// The positions are g, b, λ and N in the steps of the bars: 0.01 µm, 0.1 µm, 1 nm and 1. Thus
// {1234, 57, 500, 10} reads g = 12,34 µm, b = 5,7 µm, λ = 500 nm, N = 10. Left empty, they are the
// start values.
ShownSetting Setting(LightSource source, ScrollPositions positions = {}, bool singleSlit = false) {
    return {source, positions, singleSlit};
}
} // namespace

// Settings that do not apply to a source are passed on purpose: the lamp case carries a wavelength
// of 500 and the single-slit flag, and its text must mention neither.
TEST(AccessibleText, PlotDescriptions) {
    const struct {
        const char* why;
        ShownSetting setting;
        std::string_view locale;
        const char* text;
    } cases[] = {
        {"the start values", Setting(LightSource::Monochromatic), German,
         "Intensitätsverlauf I(θ) für monochromatisches Licht, λ = 633 nm, g = 7,00 µm, b = 1,0 µm, N = 2"},
        {"the decimal point of an English locale", Setting(LightSource::Monochromatic), English,
         "Intensitätsverlauf I(θ) für monochromatisches Licht, λ = 633 nm, g = 7.00 µm, b = 1.0 µm, N = 2"},
        {"lower limits, with the single-slit curve",
         Setting(LightSource::Monochromatic, {10, 2, 390, 1}, true), German,
         "Intensitätsverlauf I(θ) für monochromatisches Licht, λ = 390 nm, g = 0,10 µm, b = 0,2 µm, N = 1, "
         "mit Einzelspalt-Kurve"},
        {"white light: no wavelength of its own, the two curves of its ends named",
         Setting(LightSource::White, {2000, 200, 740, 100}, true), German,
         "Intensitätsverlauf I(θ) für weißes Licht, g = 20,00 µm, b = 20,0 µm, N = 100, gezeichnet als "
         "Kurven "
         "für 390 nm und 740 nm, mit Einzelspalt-Kurve"},
        {"a lamp never has the single-slit curve", Setting(LightSource::Lamp4, {1234, 57, 500, 10}, true),
         German,
         "Intensitätsverlauf I(θ) für die Spektrallinien von Cadmium, g = 12,34 µm, b = 5,7 µm, N = 10"},
    };
    for (const auto& c : cases) {
        // All cases fail on the same source line, so the trace tells which one it was.
        SCOPED_TRACE(c.why);
        EXPECT_EQ(PlotDescription(c.setting, true, c.locale), c.text);
    }
    // With no curve drawn, the source and the parameters must drop out of the text, although a
    // full setting is passed.
    EXPECT_EQ(PlotDescription(Setting(LightSource::White), false, German),
              "Intensitätsverlauf I(θ): noch keine Kurve gezeichnet");
}

TEST(AccessibleText, StripDescriptions) {
    // The wavelength position 633 must not appear in the text, since a lamp shines with its own
    // lines.
    const ShownSetting hydrogen = Setting(LightSource::Lamp1, {700, 10, 633, 3});
    EXPECT_EQ(StripDescription(StripState::Pattern, hydrogen, German),
              "Schirmbild des Interferenzmusters für die Spektrallinien von Wasserstoff, g = 7,00 µm, "
              "b = 1,0 µm, N = 3");
    EXPECT_EQ(StripDescription(StripState::Pattern, Setting(LightSource::Monochromatic), English),
              "Schirmbild des Interferenzmusters für monochromatisches Licht, λ = 633 nm, g = 7.00 µm, "
              "b = 1.0 µm, N = 2");
    // The same hydrogen setting is passed for both black states and must leave no trace in the
    // text. The quoted words are the caption of Button1, so renaming that button means changing
    // this text too.
    EXPECT_EQ(StripDescription(StripState::AwaitingSpectrum, hydrogen, German),
              "Schirmbild schwarz: das Spektrum wird mit „Spektrum berechnen“ berechnet");
    EXPECT_EQ(StripDescription(StripState::Black, hydrogen, German),
              "Schirmbild schwarz: kein Interferenzmuster angezeigt");
}

TEST(AccessibleText, SummaryNamesCarryTheUnits) {
    SimulationState s;
    // The names are read from the state, so the positions are set first; the light source is
    // passed separately, which lets one state serve all the sources below.
    SetParametersFromScrollBars(s, {1234, 57, 500, 1});
    const SummaryNames mono = SummaryAccessibleNames(s, LightSource::Monochromatic, German);
    // One slit takes the singular; the plural is checked with the bar values.
    EXPECT_EQ(mono.slitCount, "1 Spalt");
    // The summary box gives g to one decimal, so position 1234 (12.34 µm) reads 12,3 here but
    // 12,34 in the plot description.
    EXPECT_EQ(mono.grating, "Gitterkonstante g = 12,3 µm");
    EXPECT_EQ(mono.slitWidth, "Spaltbreite b = 5,7 µm");
    EXPECT_EQ(mono.light, "Wellenlänge λ = 500 nm");
    EXPECT_EQ(mono.sourceName, "Lichtquelle monochromatisch");
    EXPECT_EQ(SummaryAccessibleNames(s, LightSource::White, English).grating, "Gitterkonstante g = 12.3 µm");
    EXPECT_EQ(SummaryAccessibleNames(s, LightSource::White, German).light, "Licht: weiß");
    const SummaryNames lamp = SummaryAccessibleNames(s, LightSource::Lamp6, German);
    // The light text names only the kind of spectrum; which lamp it is stands in sourceName.
    EXPECT_EQ(lamp.light, "Licht: Linienspektrum");
    EXPECT_EQ(lamp.sourceName, "Lichtquelle Natrium");
}

TEST(AccessibleText, ScrollBarValuesWithUnits) {
    const struct {
        ScrollPositions positions;
        std::string_view locale;
        const char *grating, *slitWidth, *wavelength, *slitCount;
    } cases[] = {
        {{700, 10, 633, 2}, German, "7,00 µm", "1,0 µm", "633 nm", "2 Spalte"},
        {{10, 2, 390, 1}, English, "0.10 µm", "0.2 µm", "390 nm", "1 Spalt"},
        {{2000, 200, 740, 100}, German, "20,00 µm", "20,0 µm", "740 nm", "100 Spalte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grating);
        const ScrollBarValues v = ScrollBarValueTexts(c.positions, c.locale);
        // The texts are looked up by Parameter, so the test does not depend on the order of the
        // bars. Here g keeps two decimals, because one step of its bar is 0.01 µm.
        EXPECT_EQ(v[std::size_t(Parameter::GratingConstant)], c.grating);
        EXPECT_EQ(v[std::size_t(Parameter::SlitWidth)], c.slitWidth);
        EXPECT_EQ(v[std::size_t(Parameter::Wavelength)], c.wavelength);
        EXPECT_EQ(v[std::size_t(Parameter::SlitCount)], c.slitCount);
    }
}

TEST(AccessibleText, EveryNamedControlAndNoOther) {
    EXPECT_EQ(AccessibleName("ScrollBar4"), "Anzahl der Spalte N");
    EXPECT_EQ(AccessibleName("RadioButton3"), "Spektralröhre Quecksilber");
    // The beginning of a known name must not match: "ScrollBar" gets no text although "ScrollBar4"
    // has one.
    EXPECT_EQ(AccessibleName("ScrollBar"), "");
    EXPECT_EQ(AccessibleName(""), "");
}

// One colour in each band of the hue circle, each branch of the hue formula taken with both signs
// of its difference, then the brightness words and the colours without hue.
TEST(ColourWords, EachHueBandAndBrightness) {
    // Red is tested on both sides of 0°: by the usual hue formula (255, 0, 40) lies at 60° · (0 −
    // 40) / 255 ≈ −9°, that is 351°, while (255, 0, 200) at about 313° is already purple. The
    // greys have equal channels and thus no hue, so brightness alone chooses their word.
    const struct {
        Rgb8 colour;
        const char* words;
    } cases[] = {
        {{255, 0, 0}, "rot"},         {{255, 128, 0}, "orange"},    {{255, 255, 0}, "gelb"},
        {{0, 255, 0}, "grün"},        {{0, 255, 255}, "cyan"},      {{0, 64, 255}, "blau"},
        {{128, 0, 255}, "violett"},   {{255, 0, 200}, "purpur"},    {{255, 0, 40}, "rot"},
        {{100, 0, 0}, "dunkelrot"},   {{255, 128, 128}, "hellrot"}, {{150, 150, 150}, "grau"},
        {{60, 60, 60}, "dunkelgrau"}, {{10, 10, 10}, "schwarz"},    {{240, 240, 240}, "weiß"},
    };
    // The casts print the channels as numbers, where a byte would be streamed as a character.
    for (const auto& c : cases)
        EXPECT_EQ(ColourWords(c.colour), c.words)
            << int(c.colour.r) << " " << int(c.colour.g) << " " << int(c.colour.b);
}

// The info page as text: five lines of the formula, then per lamp its name and one line for each
// of its spectral lines; the page ends with sodium's last line.
TEST(InfoText, EveryLampWithAllItsLines) {
    LineTable lines;
    // The table must be filled before the page is built and its lines are counted.
    InitLineTable(lines);
    const std::vector<std::string> text = InfoPageLines(lines, German);
    // The expected length is counted from the table itself, so a spectral line added there does
    // not break this check.
    std::size_t expected = 5;
    for (int lamp = 1; lamp <= LampCount; ++lamp)
        expected += 1 + static_cast<std::size_t>(lines.lineCount(lamp));
    EXPECT_EQ(text.size(), expected);
    // The formula takes indices 0 to 4, so index 5 is the first lamp's heading.
    EXPECT_EQ(text[5], "Spektrallinien von Wasserstoff:");
    EXPECT_EQ(text.back(), "589,0 nm, relative Stärke 0,60");
}
