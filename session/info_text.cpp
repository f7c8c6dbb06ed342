/*
 * Builds the spoken lines in reading order: the sentences on the formula first, then for each lamp
 * a heading followed by one entry per spectral line. Wavelengths and strengths come from the line
 * table and are written with the caller's decimal separator. Each text is translated before its
 * values are filled in, so a translation can place them where its grammar needs them.
 */
#include "session/info_text.h"

#include "session/number_text.h"

#include <utility>

namespace {
constexpr const char* Context = "InfoText";
}

std::vector<std::string> InfoPageLines(const LineTable& table, std::string_view separator,
                                       const TextTranslator& translate) {
    const auto tr = [&](const char* german) { return Translated(translate, Context, german); };
    std::vector<std::string> text = {
        tr(QT_TRANSLATE_NOOP("InfoText", "Beugung und Interferenz am Gitter mit N Spalten")),
        tr(QT_TRANSLATE_NOOP("InfoText",
                             "Die Intensität I unter dem Winkel Theta ist I null mal Sinus Beta "
                             "durch Beta, zum Quadrat, mal Sinus N Gamma durch N mal Sinus Gamma, "
                             "zum Quadrat.")),
        tr(QT_TRANSLATE_NOOP("InfoText",
                             "Dabei ist Beta gleich Pi mal Spaltbreite b mal Sinus Theta durch die "
                             "Wellenlänge Lambda,")),
        tr(QT_TRANSLATE_NOOP("InfoText", "und Gamma gleich Pi mal Gitterkonstante g mal Sinus Theta durch "
                                         "Lambda.")),
        tr(QT_TRANSLATE_NOOP("InfoText", "Hauptmaxima liegen bei Sinus Theta gleich k mal Lambda durch g.")),
    };
    // Lamps and their lines are numbered from 1, so both loops include the count itself.
    for (int lamp = 1; lamp <= LampCount; ++lamp) {
        text.push_back(WithValue(tr(QT_TRANSLATE_NOOP("InfoText", "Spektrallinien von %1:")),
                                 Translated(translate, "LampName", LampName(lamp))));
        for (int j = 1; j <= table.lineCount(lamp); ++j) {
            const TSpectralLine& line = table.at(lamp, j);
            // The table holds metres: a wavelength of 5.89e-7 is written as 589.0 nm.
            std::string entry = WithValue(tr(QT_TRANSLATE_NOOP("InfoText", "%1 nm, relative Stärke %2")),
                                          FixedText(line.Wavelength * 1e9, 1, separator));
            // WithValue was given the wavelength alone, so the strength goes in here by hand; a
            // translation without %2 leaves it out.
            if (const std::size_t at = entry.find("%2"); at != std::string::npos)
                entry.replace(at, 2, FixedText(line.Weight, 2, separator));
            text.push_back(std::move(entry));
        }
    }
    return text;
}
