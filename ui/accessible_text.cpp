/*
 * Supplies the German texts a screen reader speaks for the window: fixed names for controls, and
 * sentences built from the current values. AccessibleName looks a control up in a table, while the
 * other functions join fixed words with numbers formatted by the readout functions. The locale
 * affects those numbers only; the words stay German. SummaryAccessibleNames takes a finished
 * SimulationState, whereas the bar texts and the plot and strip descriptions work their values out
 * from scroll positions first.
 */
#include "accessible_text.h"

#include "line_table.h"
#include "readout_text.h"

namespace {
// Both pointers refer to string literals. The control name is compared as Latin-1 and the spoken
// name is decoded as UTF-8, so umlauts and µ belong in name only.
struct NamedControl {
    const char* control;
    const char* name;
};

// The unit µm is drawn in two labels, the µ in a Greek font and the m in the text font; each
// piece is named for the whole unit it belongs to.
const NamedControl Names[] = {
    {"Panel1", "Intensitätsdiagramm"},
    {"PaintBox1", "Intensitätsverlauf"},
    {"Image1", "Intensitätsverlauf über dem Beugungswinkel"},
    {"Panel4", "Übersicht der Einstellungen"},
    {"Label14", "Einheit Mikrometer"},
    {"Label15", "Einheit Mikrometer"},
    {"Label12", "Einheit Mikrometer"},
    {"Label13", "Einheit Mikrometer"},
    {"Label16", "Lambda"},
    {"Edit5", "Winkel unter dem Mauszeiger in Grad"},
    {"Edit6", "Relative Intensität unter dem Mauszeiger"},
    {"Panel2", "Beobachtungsschirm"},
    {"PaintBox2", "Schirmbild"},
    {"ProgressBar1", "Fortschritt der Spektrumsberechnung"},
    {"Button1", "Spektrum berechnen"},
    {"Panel3", "Einstellungen"},
    {"Label1", "Gitterkonstante g"},
    {"Label5", "Einheit Mikrometer"},
    {"Label6", "Einheit Mikrometer"},
    {"ScrollBar1", "Gitterkonstante g"},
    {"Edit1", "Gitterkonstante in µm"},
    {"Label2", "Spaltbreite b"},
    {"Label17", "Einheit Mikrometer"},
    {"Label18", "Einheit Mikrometer"},
    {"ScrollBar2", "Spaltbreite b"},
    {"Edit2", "Spaltbreite in µm"},
    {"Label4", "Anzahl der Spalte"},
    {"ScrollBar4", "Anzahl der Spalte N"},
    {"Edit4", "Anzahl der Spalte"},
    {"Label3", "Wellenlänge"},
    {"Label19", "Lambda"},
    {"Label20", "Einheit Nanometer"},
    {"Shape1", "Farbe der Wellenlänge"},
    {"ScrollBar3", "Wellenlänge λ"},
    {"Edit3", "Wellenlänge in nm"},
    {"Panel5", "Abdeckung: die Wellenlänge gilt nur für monochromatisches Licht"},
    {"Shape2", "Trennlinie"},
    {"Shape3", "Trennlinie"},
    {"CheckBox1", "Einzelspalt-Kurve"},
    {"Button4", "Info"},
    {"Button2", "neu zeichnen"},
    {"Button3", "Bilder in die Zwischenablage kopieren"},
    {"Ende", "Ende"},
    {"Label7", "Lichtquelle"},
    {"RadioButton1", "monochromatisches Licht"},
    {"RadioButton2", "weißes Licht"},
    {"GroupBox1", "Spektralröhren"},
    {"RadioButton5", "Spektralröhre Wasserstoff"},
    {"RadioButton3", "Spektralröhre Quecksilber"},
    {"RadioButton7", "Spektralröhre Lithium"},
    {"RadioButton4", "Spektralröhre Helium"},
    {"RadioButton6", "Spektralröhre Cadmium"},
    {"RadioButton8", "Spektralröhre Natrium"},
    {"Panel6", "Infoseite"},
    {"ScrollBox1", "Infoseite, mit den Pfeiltasten rollbar"},
    {"Image2", "Erklärung der Intensitätsformel und Tabellen der Spektrallinien"},
    {"Button5", "Zurück"},
    {"Label23", "Lehrprogramm Gitterbeugung"},
};

// "λ = 633 nm, " for monochromatic light; the other sources do not use the wavelength bar.
QString SourcePhrase(const ShownSetting& setting, const SimulationState& s, const QLocale& locale) {
    // The phrase ends without a comma, as SettingPhrase adds the separator before the parameters.
    if (setting.source == LightSource::Monochromatic)
        return QStringLiteral("für monochromatisches Licht, λ = ") +
               WavelengthEditText(s.Wavelength, locale) + QStringLiteral(" nm");
    if (setting.source == LightSource::White)
        return QStringLiteral("für weißes Licht");
    // Whatever is neither monochromatic nor white is taken for a lamp, so a new kind of light
    // source needs its own branch above this line.
    return QStringLiteral("für die Spektrallinien von ") +
           QString::fromUtf8(LampName(LampNumber(setting.source)));
}

// "g = 7,00 µm, b = 1,0 µm, N = 2", with the precision of the edits beside the scroll bars.
QString ParameterPhrase(const SimulationState& s, const QLocale& locale) {
    // The units are part of the fixed text, so the formatting functions have to return bare
    // numbers.
    return QStringLiteral("g = ") + GratingEditText(s.GratingConstant, locale) + QStringLiteral(" µm, b = ") +
           SlitWidthEditText(s.SlitWidth, locale) + QStringLiteral(" µm, N = ") +
           IntegerText(s.SlitCount, locale);
}

// Works from the positions stored in the setting, not from a live state, so the phrase describes
// the setting it is given even if the bars have moved since. A full result reads "für
// monochromatisches Licht, λ = 633 nm, g = 7,00 µm, b = 1,0 µm, N = 2".
QString SettingPhrase(const ShownSetting& setting, const QLocale& locale) {
    SimulationState s;
    SetParametersFromScrollBars(s, setting.positions);
    return SourcePhrase(setting, s, locale) + QStringLiteral(", ") + ParameterPhrase(s, locale);
}
} // namespace

// The whole name must match, including case, so "Label1" does not find "Label12". The first match
// wins, and a control that is not in the table gets a null string.
QString AccessibleName(QStringView controlName) {
    for (const NamedControl& c : Names)
        if (controlName == QLatin1StringView(c.control))
            return QString::fromUtf8(c.name);
    return {};
}

SummaryNames SummaryAccessibleNames(const SimulationState& s, LightSource source, const QLocale& locale) {
    SummaryNames names;
    // The slit count is used as the label function returns it, while the grating constant and slit
    // width get their quantity and unit added here.
    names.slitCount = SlitCountLabelText(s.SlitCount, locale);
    names.grating = QStringLiteral("Gitterkonstante ") + GratingLabelText(s.GratingConstant, locale) +
                    QStringLiteral(" µm");
    names.slitWidth =
        QStringLiteral("Spaltbreite ") + SlitWidthLabelText(s.SlitWidth, locale) + QStringLiteral(" µm");
    // The wavelength in s is read in this branch alone; for white light and lamps it has no part
    // in the names.
    if (source == LightSource::Monochromatic) {
        names.light = QStringLiteral("Wellenlänge λ = ") + WavelengthEditText(s.Wavelength, locale) +
                      QStringLiteral(" nm");
        names.sourceName = QStringLiteral("Lichtquelle monochromatisch");
    } else if (source == LightSource::White) {
        names.light = QStringLiteral("Licht: weiß");
        // The range is fixed text and is not computed, so it has to be edited by hand if the
        // limits of white light change.
        names.sourceName = QStringLiteral("Lichtquelle weiß, von 390 nm bis 740 nm");
    } else {
        names.light = QStringLiteral("Licht: Linienspektrum");
        // Reached for lamps only, since LampNumber is meant for a source that is neither of the
        // two handled above.
        names.sourceName = QStringLiteral("Lichtquelle ") + QString::fromUtf8(LampName(LampNumber(source)));
    }
    return names;
}

// Goes through the same conversion from positions as SettingPhrase, so a bar's spoken value and
// the plot description agree for equal positions.
ScrollBarValues ScrollBarValueTexts(const ScrollPositions& positions, const QLocale& locale) {
    SimulationState s;
    SetParametersFromScrollBars(s, positions);
    // The four texts are matched to ScrollBarValues by position: grating constant, slit width,
    // wavelength, slit count. All are strings, so a swapped pair would still compile and be spoken
    // for the wrong bar.
    return {GratingEditText(s.GratingConstant, locale) + QStringLiteral(" µm"),
            SlitWidthEditText(s.SlitWidth, locale) + QStringLiteral(" µm"),
            WavelengthEditText(s.Wavelength, locale) + QStringLiteral(" nm"),
            SlitCountLabelText(s.SlitCount, locale)};
}

QString PlotDescription(const ShownSetting& setting, bool curvesDrawn, const QLocale& locale) {
    // Without curves the setting is not looked at, so it need not describe anything yet.
    if (!curvesDrawn)
        return QStringLiteral("Intensitätsverlauf I(θ): noch keine Kurve gezeichnet");
    // SettingPhrase begins with "für ...", which is why the fixed part ends in a blank and not in
    // a comma.
    QString text = QStringLiteral("Intensitätsverlauf I(θ) ") + SettingPhrase(setting, locale);
    // Lamps have no single-slit curve, whatever the hidden check box holds.
    if (setting.singleSlitCurve && !IsLamp(setting.source))
        text += QStringLiteral(", mit Einzelspalt-Kurve");
    return text;
}

QString StripDescription(StripState state, const ShownSetting& setting, const QLocale& locale) {
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a state added later.
    switch (state) {
    case StripState::Pattern:
        // The only state that uses the setting; the two black ones return fixed sentences.
        return QStringLiteral("Schirmbild des Interferenzmusters ") + SettingPhrase(setting, locale);
    case StripState::AwaitingSpectrum:
        // Quotes the name that the table gives Button1, "Spektrum berechnen"; change the two
        // together, or the listener is sent to a button that no longer has that name.
        return QStringLiteral("Schirmbild schwarz: das Spektrum wird mit „Spektrum berechnen“ berechnet");
    case StripState::Black:
        break;
    }
    // Serves StripState::Black, and also keeps the function returning a text for a value outside
    // the enumeration.
    return QStringLiteral("Schirmbild schwarz: kein Interferenzmuster angezeigt");
}
