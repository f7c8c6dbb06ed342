// The session's texts through a front end's translator: every word piece is looked up in its
// context, the numbers and symbols around it stay, and without a translator the texts are the
// German ones. The translator here marks each lookup, so a piece that bypasses it shows.
#include "model/line_table.h"
#include "model/translatable.h"
#include "session/accessible_text.h"
#include "session/readout_text.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

namespace {
// Puts the context and the German text between angle brackets, so Marked("Readout", "1 Spalt")
// gives "<Readout:1 Spalt>". Text outside the brackets was never looked up, and brackets within
// brackets show a translated piece inserted into another translated text.
std::string Marked(const char* context, const char* german) {
    return std::string("<") + context + ":" + german + ">";
}

// Only the number of slits is chosen; the other bars keep the defaults of ScrollPositions, which
// the expected texts below show as g = 7,00 µm, b = 1,0 µm and λ = 633 nm.
ScrollPositions Positions(int slitCount) {
    ScrollPositions p;
    p.slitCount = slitCount;
    return p;
}
} // namespace

// A source's readout has two halves, and which of them holds words depends on the source.
// Monochromatic light has a bare number after lambda and a translated name, white light a
// translated word and a bare range, and a lamp has words in both, its name from the LampName
// context. The same 633 nm is passed for each source, but only monochromatic light shows it.
TEST(TranslatedText, ReadoutsLookUpTheirWords) {
    const struct {
        const char* why;
        std::string text, expected;
    } cases[] = {
        {"one slit", SlitCountLabelText(1, Marked), "<Readout:1 Spalt>"},
        {"slits: the number goes where the translation puts %1", SlitCountLabelText(12, Marked),
         "<Readout:12 Spalte>"},
        {"monochromatic: the number stays outside",
         SourceReadoutText(LightSource::Monochromatic, 633e-9_ext, ",", Marked).afterLambda, "= 633  nm"},
        {"monochromatic name",
         SourceReadoutText(LightSource::Monochromatic, 633e-9_ext, ",", Marked).sourceName,
         "<Readout:monochrom.>"},
        {"white", SourceReadoutText(LightSource::White, 633e-9_ext, ",", Marked).afterLambda,
         "<Readout:: weiß>"},
        {"white range", SourceReadoutText(LightSource::White, 633e-9_ext, ",", Marked).sourceName,
         "390nm - 740nm"},
        {"lamp", SourceReadoutText(LightSource::Lamp6, 633e-9_ext, ",", Marked).afterLambda,
         "<Readout:: Linien>"},
        {"lamp name", SourceReadoutText(LightSource::Lamp3, 633e-9_ext, ",", Marked).sourceName,
         "<LampName:Quecksilber>"},
    };
    // The texts were already composed while the table was initialised, so the loop only compares.
    // EXPECT lets the remaining rows run after a mismatch, and the trace names the row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(TranslatedText, AccessibleTextsLookUpTheirWords) {
    SimulationState s;
    // The summary texts take g, b and N from this state, so it must be filled from the bars before
    // the three calls below. One state serves all three sources, which leaves the source as the
    // only difference between them.
    SetParametersFromScrollBars(s, Positions(2));
    const SummaryNames lamp = SummaryAccessibleNames(s, LightSource::Lamp1, ",", Marked);
    const SummaryNames white = SummaryAccessibleNames(s, LightSource::White, ",", Marked);
    const SummaryNames mono = SummaryAccessibleNames(s, LightSource::Monochromatic, ",", Marked);
    // Both settings have the single-slit curve switched on. The sodium rows show that a lamp's
    // description leaves the phrase out, while the monochromatic plot appends it as a separate
    // lookup, after the closing bracket of the main sentence.
    const ShownSetting sodium{LightSource::Lamp6, Positions(3), true};
    const ShownSetting monoCurve{LightSource::Monochromatic, Positions(2), true};
    // Nested brackets in the expected texts show the order of work: the lamp's name is looked up
    // first, then placed in the phrase about the light, and that phrase in the whole sentence. The
    // numbers stand inside the brackets because they fill placeholders of the translated text. The
    // grating constant has one decimal in the summary (7,0) but two at the bar and in the plot's
    // description (7,00).
    const struct {
        const char* why;
        std::string text, expected;
    } cases[] = {
        {"a control's name", AccessibleName("Button1", Marked), "<AccessibleText:Spektrum berechnen>"},
        {"a unit label", AccessibleName("Label20", Marked), "<AccessibleText:Einheit Nanometer>"},
        {"no such control: nothing to translate", AccessibleName("Nonesuch", Marked), ""},
        {"slits", mono.slitCount, "<Readout:2 Spalte>"},
        {"grating", mono.grating, "<AccessibleText:Gitterkonstante g = 7,0 µm>"},
        {"slit width", mono.slitWidth, "<AccessibleText:Spaltbreite b = 1,0 µm>"},
        {"wavelength", mono.light, "<AccessibleText:Wellenlänge λ = 633 nm>"},
        {"monochromatic source", mono.sourceName, "<AccessibleText:Lichtquelle monochromatisch>"},
        {"white light", white.light, "<AccessibleText:Licht: weiß>"},
        {"white source", white.sourceName, "<AccessibleText:Lichtquelle weiß, von 390 nm bis 740 nm>"},
        {"line spectrum", lamp.light, "<AccessibleText:Licht: Linienspektrum>"},
        {"lamp source: the lamp's own name inside", lamp.sourceName,
         "<AccessibleText:Lichtquelle <LampName:Wasserstoff>>"},
        {"bar of N", ScrollBarValueTexts(Positions(5), ",", Marked)[std::size_t(Parameter::SlitCount)],
         "<Readout:5 Spalte>"},
        {"bar of g: unit only",
         ScrollBarValueTexts(Positions(5), ",", Marked)[std::size_t(Parameter::GratingConstant)], "7,00 µm"},
        {"no curve yet", PlotDescription(sodium, false, ",", Marked),
         "<AccessibleText:Intensitätsverlauf I(θ): noch keine Kurve gezeichnet>"},
        {"lamp curves: no single-slit phrase", PlotDescription(sodium, true, ",", Marked),
         "<AccessibleText:Intensitätsverlauf I(θ) <AccessibleText:für die Spektrallinien von "
         "<LampName:Natrium>>, g = 7,00 µm, b = 1,0 µm, N = 3>"},
        {"monochromatic curve with the single-slit curve", PlotDescription(monoCurve, true, ",", Marked),
         "<AccessibleText:Intensitätsverlauf I(θ) <AccessibleText:für monochromatisches Licht, λ = 633 nm>, "
         "g = 7,00 µm, b = 1,0 µm, N = 2><AccessibleText:, mit Einzelspalt-Kurve>"},
        {"strip pattern", StripDescription(StripState::Pattern, monoCurve, ",", Marked),
         "<AccessibleText:Schirmbild des Interferenzmusters <AccessibleText:für monochromatisches Licht, λ = "
         "633 nm>, g = 7,00 µm, b = 1,0 µm, N = 2>"},
        {"strip waiting", StripDescription(StripState::AwaitingSpectrum, monoCurve, ",", Marked),
         "<AccessibleText:Schirmbild schwarz: das Spektrum wird mit „Spektrum berechnen“ berechnet>"},
        {"strip black", StripDescription(StripState::Black, monoCurve, ",", Marked),
         "<AccessibleText:Schirmbild schwarz: kein Interferenzmuster angezeigt>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.text, c.expected);
    }
}

// Every lamp name in the context the front ends look it up in, and the German one without.
TEST(TranslatedText, LampNamesAreLookedUpAsLampNames) {
    // The names stand in the order of the lamp numbers, which start at 1, so lamp 3 is german[2],
    // "Quecksilber". The array needs an entry for each number up to LampCount, since the loop
    // indexes it unchecked.
    const char* const german[] = {"Wasserstoff", "Helium", "Quecksilber", "Cadmium", "Lithium", "Natrium"};
    for (int lamp = 1; lamp <= LampCount; ++lamp) {
        SCOPED_TRACE(lamp);
        const LightSource source = LampSource(lamp);
        // Without the last argument no translator is used, and the plain German name comes back.
        EXPECT_EQ(SourceReadoutText(source, 633e-9_ext, ",").sourceName, german[lamp - 1]);
        EXPECT_EQ(SourceReadoutText(source, 633e-9_ext, ",", Marked).sourceName,
                  std::string("<LampName:") + german[lamp - 1] + ">");
    }
}

// The session passes its translator to every text it composes; empty, it keeps German.
TEST(TranslatedText, TheSessionUsesItsTranslator) {
    for (const bool translated : {false, true}) {
        SCOPED_TRACE(translated ? "with a translator" : "without");
        // Each pass has its own session, so no text composed with the translator can carry over
        // into the other case.
        Session session{WhitePicture()};
        if (translated)
            session.translate = Marked;
        // The translator is set before this call, so texts composed during activation go through
        // it as well. The lamp is chosen before the readouts and descriptions are fetched, since
        // the checks below expect the texts for cadmium.
        session.FormActivate();
        session.sourceSelected(LightSource::Lamp4);
        const Readouts& r = session.readouts();
        const AccessibleDescriptions d = session.accessibleDescriptions();
        // Builds the expected text for the current pass: for Label8 it is "<Readout:2 Spalte>"
        // with the translator and "2 Spalte" without. The context matters only in the translated
        // pass.
        const auto expect = [&](const std::string& text, const std::string& context,
                                const std::string& german) {
            EXPECT_EQ(text, translated ? "<" + context + ":" + german + ">" : german);
        };
        expect(r.Label8, "Readout", "2 Spalte");
        expect(r.Label11, "Readout", ": Linien");
        expect(r.Label21, "LampName", "Cadmium");
        expect(r.names.light, "AccessibleText", "Licht: Linienspektrum");
        expect(d.scrollBars[std::size_t(Parameter::SlitCount)], "Readout", "2 Spalte");
        // A plain number has no words to look up, so it is the same in both passes.
        EXPECT_EQ(r.Edit1, "7,00");
        // For the long descriptions it is enough that a marker appears exactly when a translator
        // is set; their full wording is checked in AccessibleTextsLookUpTheirWords. The
        // description is printed on failure.
        EXPECT_EQ(d.plot.find("<") != std::string::npos, translated) << d.plot;
        EXPECT_EQ(d.strip.find("<") != std::string::npos, translated) << d.strip;
    }
}

// Only the first %1 is replaced, so "%1 and %1" with "x" keeps its second placeholder. A text
// without a placeholder comes back unchanged and the value is dropped, which means a translation
// that omits %1 loses its number or name without any error.
TEST(TranslatedText, WithValueFillsTheFirstPlaceholder) {
    const struct {
        const char* text;
        const char* value;
        const char* expected;
    } cases[] = {
        {"%1 slits", "12", "12 slits"},
        {"light source %1", "Sodium", "light source Sodium"},
        {"no placeholder", "12", "no placeholder"},
        {"%1 and %1", "x", "x and %1"},
        {"", "x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WithValue(c.text, c.value), c.expected);
    }
}
