#include "session/accessible_text.h"

#include "model/line_table.h"
#include "session/number_text.h"
#include "session/readout_text.h"

namespace {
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
std::string SourcePhrase(const ShownSetting& setting, const SimulationState& s, std::string_view separator) {
    if (setting.source == LightSource::Monochromatic)
        return "für monochromatisches Licht, λ = " + WavelengthEditText(s.Wavelength, separator) + " nm";
    if (setting.source == LightSource::White)
        return "für weißes Licht";
    return "für die Spektrallinien von " + std::string(LampName(LampNumber(setting.source)));
}

// "g = 7,00 µm, b = 1,0 µm, N = 2", with the precision of the edits beside the scroll bars.
std::string ParameterPhrase(const SimulationState& s, std::string_view separator) {
    return "g = " + GratingEditText(s.GratingConstant, separator) +
           " µm, b = " + SlitWidthEditText(s.SlitWidth, separator) + " µm, N = " + IntegerText(s.SlitCount);
}

std::string SettingPhrase(const ShownSetting& setting, std::string_view separator) {
    SimulationState s;
    SetParametersFromScrollBars(s, setting.positions);
    return SourcePhrase(setting, s, separator) + ", " + ParameterPhrase(s, separator);
}
} // namespace

std::string AccessibleName(std::string_view controlName) {
    for (const NamedControl& c : Names)
        if (controlName == c.control)
            return c.name;
    return {};
}

SummaryNames SummaryAccessibleNames(const SimulationState& s, LightSource source,
                                    std::string_view separator) {
    SummaryNames names;
    names.slitCount = SlitCountLabelText(s.SlitCount);
    names.grating = "Gitterkonstante " + GratingLabelText(s.GratingConstant, separator) + " µm";
    names.slitWidth = "Spaltbreite " + SlitWidthLabelText(s.SlitWidth, separator) + " µm";
    if (source == LightSource::Monochromatic) {
        names.light = "Wellenlänge λ = " + WavelengthEditText(s.Wavelength, separator) + " nm";
        names.sourceName = "Lichtquelle monochromatisch";
    } else if (source == LightSource::White) {
        names.light = "Licht: weiß";
        names.sourceName = "Lichtquelle weiß, von 390 nm bis 740 nm";
    } else {
        names.light = "Licht: Linienspektrum";
        names.sourceName = "Lichtquelle " + std::string(LampName(LampNumber(source)));
    }
    return names;
}

ScrollBarValues ScrollBarValueTexts(const ScrollPositions& positions, std::string_view separator) {
    SimulationState s;
    SetParametersFromScrollBars(s, positions);
    return {GratingEditText(s.GratingConstant, separator) + " µm",
            SlitWidthEditText(s.SlitWidth, separator) + " µm",
            WavelengthEditText(s.Wavelength, separator) + " nm", SlitCountLabelText(s.SlitCount)};
}

std::string PlotDescription(const ShownSetting& setting, bool curvesDrawn, std::string_view separator) {
    if (!curvesDrawn)
        return "Intensitätsverlauf I(θ): noch keine Kurve gezeichnet";
    std::string text = "Intensitätsverlauf I(θ) " + SettingPhrase(setting, separator);
    // Lamps have no single-slit curve, whatever the hidden check box holds.
    if (setting.singleSlitCurve && !IsLamp(setting.source))
        text += ", mit Einzelspalt-Kurve";
    return text;
}

std::string StripDescription(StripState state, const ShownSetting& setting, std::string_view separator) {
    switch (state) {
    case StripState::Pattern:
        return "Schirmbild des Interferenzmusters " + SettingPhrase(setting, separator);
    case StripState::AwaitingSpectrum:
        return "Schirmbild schwarz: das Spektrum wird mit „Spektrum berechnen“ berechnet";
    case StripState::Black:
        break;
    }
    return "Schirmbild schwarz: kein Interferenzmuster angezeigt";
}
