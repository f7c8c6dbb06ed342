/*
 * Builds the spoken descriptions of the window: a name for each listed control, the names of the
 * settings summary, the values of the scroll bars, and whole sentences for the plot and the strip.
 * German source texts serve as lookup keys, and each public function takes the translator as an
 * argument, so nothing is cached here and a text follows whatever translator the call passes.
 * Numbers come from shared formatting functions that take the caller's decimal separator. The two
 * picture descriptions go through SettingPhrase, which turns scroll bar positions into a
 * simulation state and joins the light source with the parameters.
 */
#include "session/accessible_text.h"

#include "model/line_table.h"
#include "session/light_sources.h"
#include "session/number_text.h"
#include "session/readout_text.h"

namespace {
// Pairs a control's object name, the search key, with its German text. The text is stored
// untranslated: QT_TRANSLATE_NOOP only marks a literal for lupdate and leaves it unchanged, so the
// constant table works for any language and AccessibleName translates on each call.
struct NamedControl {
    const char* control;
    const char* name;
};

// The unit µm is drawn in two labels, the µ in a Greek font and the m in the text font; each
// piece is named for the whole unit it belongs to.
const NamedControl Names[] = {
    {"Panel1", QT_TRANSLATE_NOOP("AccessibleText", "Intensitätsdiagramm")},
    {"PaintBox1", QT_TRANSLATE_NOOP("AccessibleText", "Intensitätsverlauf")},
    {"Image1", QT_TRANSLATE_NOOP("AccessibleText", "Intensitätsverlauf über dem Beugungswinkel")},
    {"Panel4", QT_TRANSLATE_NOOP("AccessibleText", "Übersicht der Einstellungen")},
    {"Label14", QT_TRANSLATE_NOOP("AccessibleText", "Einheit Mikrometer")},
    {"Label15", QT_TRANSLATE_NOOP("AccessibleText", "Einheit Mikrometer")},
    {"Label12", QT_TRANSLATE_NOOP("AccessibleText", "Einheit Mikrometer")},
    {"Label13", QT_TRANSLATE_NOOP("AccessibleText", "Einheit Mikrometer")},
    {"Label16", QT_TRANSLATE_NOOP("AccessibleText", "Lambda")},
    {"Edit5", QT_TRANSLATE_NOOP("AccessibleText", "Winkel unter dem Mauszeiger in Grad")},
    {"Edit6", QT_TRANSLATE_NOOP("AccessibleText", "Relative Intensität unter dem Mauszeiger")},
    {"Panel2", QT_TRANSLATE_NOOP("AccessibleText", "Beobachtungsschirm")},
    {"PaintBox2", QT_TRANSLATE_NOOP("AccessibleText", "Schirmbild")},
    {"ProgressBar1", QT_TRANSLATE_NOOP("AccessibleText", "Fortschritt der Spektrumsberechnung")},
    {"Button1", QT_TRANSLATE_NOOP("AccessibleText", "Spektrum berechnen")},
    {"Panel3", QT_TRANSLATE_NOOP("AccessibleText", "Einstellungen")},
    {"Label1", QT_TRANSLATE_NOOP("AccessibleText", "Gitterkonstante g")},
    {"Label5", QT_TRANSLATE_NOOP("AccessibleText", "Einheit Mikrometer")},
    {"Label6", QT_TRANSLATE_NOOP("AccessibleText", "Einheit Mikrometer")},
    {"ScrollBar1", QT_TRANSLATE_NOOP("AccessibleText", "Gitterkonstante g")},
    {"Edit1", QT_TRANSLATE_NOOP("AccessibleText", "Gitterkonstante in µm")},
    {"Label2", QT_TRANSLATE_NOOP("AccessibleText", "Spaltbreite b")},
    {"Label17", QT_TRANSLATE_NOOP("AccessibleText", "Einheit Mikrometer")},
    {"Label18", QT_TRANSLATE_NOOP("AccessibleText", "Einheit Mikrometer")},
    {"ScrollBar2", QT_TRANSLATE_NOOP("AccessibleText", "Spaltbreite b")},
    {"Edit2", QT_TRANSLATE_NOOP("AccessibleText", "Spaltbreite in µm")},
    {"Label4", QT_TRANSLATE_NOOP("AccessibleText", "Anzahl der Spalte")},
    {"ScrollBar4", QT_TRANSLATE_NOOP("AccessibleText", "Anzahl der Spalte N")},
    {"Edit4", QT_TRANSLATE_NOOP("AccessibleText", "Anzahl der Spalte")},
    {"Label3", QT_TRANSLATE_NOOP("AccessibleText", "Wellenlänge")},
    {"Label19", QT_TRANSLATE_NOOP("AccessibleText", "Lambda")},
    {"Label20", QT_TRANSLATE_NOOP("AccessibleText", "Einheit Nanometer")},
    {"Shape1", QT_TRANSLATE_NOOP("AccessibleText", "Farbe der Wellenlänge")},
    {"ScrollBar3", QT_TRANSLATE_NOOP("AccessibleText", "Wellenlänge λ")},
    {"Edit3", QT_TRANSLATE_NOOP("AccessibleText", "Wellenlänge in nm")},
    {"Panel5",
     QT_TRANSLATE_NOOP("AccessibleText", "Abdeckung: die Wellenlänge gilt nur für monochromatisches Licht")},
    {"Shape2", QT_TRANSLATE_NOOP("AccessibleText", "Trennlinie")},
    {"Shape3", QT_TRANSLATE_NOOP("AccessibleText", "Trennlinie")},
    {"CheckBox1", QT_TRANSLATE_NOOP("AccessibleText", "Einzelspalt-Kurve")},
    {"Button4", QT_TRANSLATE_NOOP("AccessibleText", "Info")},
    {"Button2", QT_TRANSLATE_NOOP("AccessibleText", "neu zeichnen")},
    {"Button3", QT_TRANSLATE_NOOP("AccessibleText", "Bilder in die Zwischenablage kopieren")},
    {"Ende", QT_TRANSLATE_NOOP("AccessibleText", "Ende")},
    {"Label7", QT_TRANSLATE_NOOP("AccessibleText", "Lichtquelle")},
    {"RadioButton1", QT_TRANSLATE_NOOP("AccessibleText", "monochromatisches Licht")},
    {"RadioButton2", QT_TRANSLATE_NOOP("AccessibleText", "weißes Licht")},
    {"GroupBox1", QT_TRANSLATE_NOOP("AccessibleText", "Spektralröhren")},
    {"Panel6", QT_TRANSLATE_NOOP("AccessibleText", "Infoseite")},
    {"ScrollBox1", QT_TRANSLATE_NOOP("AccessibleText", "Infoseite, mit den Pfeiltasten rollbar")},
    {"Image2",
     QT_TRANSLATE_NOOP("AccessibleText", "Erklärung der Intensitätsformel und Tabellen der Spektrallinien")},
    {"Button5", QT_TRANSLATE_NOOP("AccessibleText", "Zurück")},
    {"Label23", QT_TRANSLATE_NOOP("AccessibleText", "Lehrprogramm Gitterbeugung")},
    {"InfoText", QT_TRANSLATE_NOOP("AccessibleText", "Infoseite als Text, zeilenweise mit den Pfeiltasten")},
    {"Notice", QT_TRANSLATE_NOOP("AccessibleText", "Hinweis")},
    // Qt's own parts of the info page's scrolling box, which have no object name of their own.
    {"ScrollBox1.bar", QT_TRANSLATE_NOOP("AccessibleText", "Infoseite rollen")},
    {"ScrollBox1.viewport", QT_TRANSLATE_NOOP("AccessibleText", "Infobild")},
};

// The context of the texts here; lupdate takes it from each QT_TRANSLATE_NOOP, so they repeat it.
constexpr const char* Context = "AccessibleText";

// The German text is itself the key, so it has to match the marked literal character for
// character, including any %1. That is why callers translate first and insert the value
// afterwards: a text already holding "633" would no longer match its entry.
std::string Tr(const TextTranslator& translate, const char* german) {
    return Translated(translate, Context, german);
}

// Lamp names are looked up under their own context, "LampName", not under the one used by Tr.
// Callers reach this only after ruling out monochromatic and white light, or after checking for a
// nonzero lamp number.
std::string Lamp(const TextTranslator& translate, LightSource source) {
    return Translated(translate, "LampName", LampName(LampNumber(source)));
}

// "λ = 633 nm, " for monochromatic light; the other sources do not use the wavelength bar.
std::string SourcePhrase(const ShownSetting& setting, const SimulationState& s, std::string_view separator,
                         const TextTranslator& translate) {
    if (setting.source == LightSource::Monochromatic)
        return WithValue(
            Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "für monochromatisches Licht, λ = %1 nm")),
            WavelengthEditText(s.Wavelength, separator));
    if (setting.source == LightSource::White)
        return Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "für weißes Licht"));
    // Both non-lamp sources have returned by now, so the flag matters for lamps alone. It has to
    // be tested before the name is inserted, or the description would give away the lamp that is
    // meant to stay unknown.
    if (setting.lampNameHidden)
        return Tr(translate,
                  QT_TRANSLATE_NOOP("AccessibleText", "für die Spektrallinien einer unbekannten Lampe"));
    return WithValue(Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "für die Spektrallinien von %1")),
                     Lamp(translate, setting.source));
}

// "g = 7,00 µm, b = 1,0 µm, N = 2", with the precision of the edits beside the scroll bars.
std::string ParameterPhrase(const SimulationState& s, bool gratingHidden, std::string_view separator) {
    // Only the number is replaced when the grating constant is hidden; the unit follows in either
    // case, giving "g = ? µm, b = 1,0 µm, N = 2". The symbols and units are not passed through the
    // translator.
    return (gratingHidden ? std::string("g = ?") : "g = " + GratingEditText(s.GratingConstant, separator)) +
           " µm, b = " + SlitWidthEditText(s.SlitWidth, separator) + " µm, N = " + IntegerText(s.SlitCount);
}

// Yields a fragment, not a sentence, for the %1 of the plot and strip descriptions, for example
// "für weißes Licht, g = 7,00 µm, b = 1,0 µm, N = 2". The comma between source and parameters is
// added here, so SourcePhrase must not end in one.
std::string SettingPhrase(const ShownSetting& setting, std::string_view separator,
                          const TextTranslator& translate) {
    // The numbers are derived from the positions stored in the setting, so the phrase describes
    // that setting and needs no separate simulation state that could disagree with it.
    const SimulationState s = StateOfPositions(setting.positions);
    return SourcePhrase(setting, s, separator, translate) + ", " +
           ParameterPhrase(s, setting.gratingHidden, separator);
}
} // namespace

// Searches the fixed table first and the lamp buttons second. The comparison covers the whole name
// and is case-sensitive; the first match wins, so a second entry for the same control would never
// be reached.
std::string AccessibleName(std::string_view controlName, const TextTranslator& translate) {
    for (const NamedControl& c : Names)
        if (controlName == c.control)
            return Tr(translate, c.name);
    // A lamp's button is named for its lamp.
    for (const SourceRole& source : LightSources())
        if (source.lamp != 0 && controlName == source.button)
            return WithValue(Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Spektralröhre %1")),
                             Lamp(translate, source.source));
    // A control found in neither place gets an empty string, which callers can tell apart from a
    // real name because no table entry is empty.
    return {};
}

// Works from the state and source it is given, unlike the scroll bar texts and the picture
// descriptions, which start from positions.
SummaryNames SummaryAccessibleNames(const SimulationState& s, LightSource source, std::string_view separator,
                                    const TextTranslator& translate) {
    SummaryNames names;
    names.slitCount = SlitCountLabelText(s.SlitCount, translate);
    // Grating and slit width use the label formatters here, while ScrollBarValueTexts uses the
    // edit ones; keep the two apart when changing a number's format.
    names.grating = WithValue(Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Gitterkonstante %1 µm")),
                              GratingLabelText(s.GratingConstant, separator));
    names.slitWidth = WithValue(Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Spaltbreite %1 µm")),
                                SlitWidthLabelText(s.SlitWidth, separator));
    // Each branch sets both light and sourceName, so neither stays empty whatever the source. Only
    // monochromatic light quotes the wavelength from the state; the range for white light is fixed
    // text, and the final branch treats every other source as a lamp.
    if (source == LightSource::Monochromatic) {
        names.light = WithValue(Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Wellenlänge λ = %1 nm")),
                                WavelengthEditText(s.Wavelength, separator));
        names.sourceName = Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Lichtquelle monochromatisch"));
    } else if (source == LightSource::White) {
        names.light = Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Licht: weiß"));
        names.sourceName =
            Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Lichtquelle weiß, von 390 nm bis 740 nm"));
    } else {
        names.light = Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Licht: Linienspektrum"));
        names.sourceName = WithValue(Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Lichtquelle %1")),
                                     Lamp(translate, source));
    }
    return names;
}

ScrollBarValues ScrollBarValueTexts(const ScrollPositions& positions, std::string_view separator,
                                    const TextTranslator& translate) {
    const SimulationState s = StateOfPositions(positions);
    // The texts are handed over by position: grating constant, slit width, wavelength, slit count.
    // The first three are all plain strings, so swapping them would still compile and attach a
    // value to the wrong bar. Units are appended here because the formatters are used elsewhere
    // with the unit supplied by the surrounding text.
    return {GratingEditText(s.GratingConstant, separator) + " µm",
            SlitWidthEditText(s.SlitWidth, separator) + " µm",
            WavelengthEditText(s.Wavelength, separator) + " nm", SlitCountLabelText(s.SlitCount, translate)};
}

// The sentence grows from left to right: the setting first, then the optional additions, each
// bringing its own leading comma. White light with the overlay ends in "N = 2, gezeichnet als
// Kurven für 390 nm und 740 nm, mit Einzelspalt-Kurve".
std::string PlotDescription(const ShownSetting& setting, bool curvesDrawn, std::string_view separator,
                            const TextTranslator& translate) {
    // Tested before anything else, so an empty plot is never described with parameters that no
    // curve shows.
    if (!curvesDrawn)
        return Tr(translate, QT_TRANSLATE_NOOP("AccessibleText",
                                               "Intensitätsverlauf I(θ): noch keine Kurve gezeichnet"));
    std::string text =
        WithValue(Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Intensitätsverlauf I(θ) %1")),
                  SettingPhrase(setting, separator, translate));
    // White light is drawn as the curves of its two ends, the violet and the red one.
    if (setting.source == LightSource::White)
        text += Tr(translate,
                   QT_TRANSLATE_NOOP("AccessibleText", ", gezeichnet als Kurven für 390 nm und 740 nm"));
    // Lamps have no single-slit curve, whatever the hidden check box holds.
    if (setting.singleSlitCurve && !IsLamp(setting.source))
        text += Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", ", mit Einzelspalt-Kurve"));
    return text;
}

// Only a visible pattern is described with its setting; for the two black states the setting and
// separator are ignored.
std::string StripDescription(StripState state, const ShownSetting& setting, std::string_view separator,
                             const TextTranslator& translate) {
    // There is no default label, so a compiler that checks enum switches can report a state added
    // later without a case.
    switch (state) {
    case StripState::Pattern:
        return WithValue(
            Tr(translate, QT_TRANSLATE_NOOP("AccessibleText", "Schirmbild des Interferenzmusters %1")),
            SettingPhrase(setting, separator, translate));
    case StripState::AwaitingSpectrum:
        return Tr(translate, QT_TRANSLATE_NOOP(
                                 "AccessibleText",
                                 "Schirmbild schwarz: das Spektrum wird mit „Spektrum berechnen“ berechnet"));
    case StripState::Black:
        break;
    }
    // Reached through the break for Black. Standing after the switch, it also gives a result for a
    // value outside the listed states, so no path leaves the function without a return.
    return Tr(translate,
              QT_TRANSLATE_NOOP("AccessibleText", "Schirmbild schwarz: kein Interferenzmuster angezeigt"));
}

// Calls Translated directly because this text belongs to the "TForm1" context, which Tr cannot
// select. The context passed and the one in the macro have to stay the same, or the lookup would
// miss the entry lupdate collected.
std::string EmptySummaryName(const TextTranslator& translate) {
    return Translated(translate, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Übersicht, noch leer"));
}
