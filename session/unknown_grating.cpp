/*
 * Holds the gratings a seed can choose from and builds the texts around the chosen one: the
 * readouts while it is hidden, the revelation with the measured values beside the true ones, and
 * the notice when no order is in view. The functions keep no state; the caller passes in the
 * grating, the measurements and the translator.
 */
#include "session/unknown_grating.h"

#include "session/number_text.h"

#include <array>
#include <cmath>

namespace {
// Must equal the context in the QT_TRANSLATE_NOOP marks, since the macro only marks a text and the
// lookup uses this name.
constexpr const char* Context = "UnknownGrating";

std::string Tr(const TextTranslator& translate, const char* german) {
    return Translated(translate, Context, german);
}

// clang-format off
constexpr std::array<GratingEntry, 5> Gratings{{
    {QT_TRANSLATE_NOOP("UnknownGrating", "eine CD (Spurabstand 1,6 µm)"), 160, 625},
    {QT_TRANSLATE_NOOP("UnknownGrating", "ein Gitter mit 100 Linien pro mm"), 1000, 100},
    {QT_TRANSLATE_NOOP("UnknownGrating", "ein Gitter mit 200 Linien pro mm"), 500, 200},
    {QT_TRANSLATE_NOOP("UnknownGrating", "ein Gitter mit 300 Linien pro mm"), 333, 300},
    {QT_TRANSLATE_NOOP("UnknownGrating", "ein Gitter mit 600 Linien pro mm"), 167, 600},
}};
// clang-format on
} // namespace

std::span<const GratingEntry> UnknownGratings() {
    return Gratings;
}

// The seed is mixed before the remainder is taken, so that neighbouring seeds do not walk through
// the table in order. The result is an index from 0 to 4; adding or reordering entries changes
// which grating an existing seed chooses.
int GratingOfSeed(std::uint64_t seed) {
    return static_cast<int>(SplitMix64(seed) % Gratings.size());
}

HiddenGratingTexts HiddenGratingReadouts(const TextTranslator& translate) {
    return {"?", "g = ?", Tr(translate, QT_TRANSLATE_NOOP("UnknownGrating", "Gitterkonstante unbekannt"))};
}

// The value must be above zero. 1.6 µm gives 625 lines, and 3.33 µm gives 300.3, rounded to 300.
std::string LinesPerMmText(double micrometres, const TextTranslator& translate) {
    return WithValue(Tr(translate, QT_TRANSLATE_NOOP("UnknownGrating", "%1 Linien pro mm")),
                     IntegerText(static_cast<int>(std::lround(1000 / micrometres))));
}

Revelation RevealGrating(const GratingEntry& grating, const std::vector<MeasurementRow>& measured,
                         std::string_view separator, const TextTranslator& translate) {
    Revelation r;
    r.announcement = WithValue(Tr(translate, QT_TRANSLATE_NOOP("UnknownGrating", "Das Gitter war: %1")),
                               Tr(translate, grating.name));
    // The position counts hundredths of a µm, so 160 is 1.60. The line count comes from the table,
    // because computing it from the rounded 1.67 would give 599 instead of 600.
    r.lines.push_back(
        WithValues(Tr(translate, QT_TRANSLATE_NOOP("UnknownGrating", "g = %1 µm, %2")),
                   FixedText(grating.position / 100.0, 2, separator),
                   WithValue(Tr(translate, QT_TRANSLATE_NOOP("UnknownGrating", "%1 Linien pro mm")),
                             IntegerText(grating.linesPerMm))));
    for (const MeasurementRow& row : measured)
        r.measuredBesideLines.push_back(
            WithValues(Tr(translate, QT_TRANSLATE_NOOP("UnknownGrating", "%1. Ordnung: gemessen g = %2 µm")),
                       IntegerText(row.order), FixedText(row.gratingFromWavelengthUm, 2, separator)) +
            ", " + LinesPerMmText(row.gratingFromWavelengthUm, translate));
    // Filled last, since it copies the finished texts: announcement, true values, then the
    // measurements, if there are any.
    r.told = {r.announcement};
    r.told.insert(r.told.end(), r.lines.begin(), r.lines.end());
    r.told.insert(r.told.end(), r.measuredBesideLines.begin(), r.measuredBesideLines.end());
    return r;
}

std::string NoOrderInViewNotice(bool orderInView, const TextTranslator& translate) {
    if (orderInView)
        return {};
    return Tr(translate,
              QT_TRANSLATE_NOOP("UnknownGrating", "Keine Ordnung im Bild: eine kürzere Wellenlänge wählen"));
}
