/*
 * Turns a length read off the screen into a wavelength and keeps the results in a log.
 * RulerMeasurement converts the ruler's ends to plot columns, snaps them to maxima and decides
 * whether the length is s_k or twice it; ScreenRow then calculates the wavelength, both exactly
 * and by the small-angle approximation. The log supplies mean and spread, and the table and the
 * CSV text present the same rows, one rounded and one in full precision. Headings serves both, so
 * its order and theirs must change together.
 */
#include "session/screen_measurement.h"

#include "model/sampling_grid.h"
#include "session/csv_export.h"
#include "session/number_text.h"

#include <cmath>
#include <numbers>

namespace {
constexpr const char* Context = "ScreenMeasurement";

std::string Tr(const TextTranslator& translate, const char* german) {
    return Translated(translate, Context, german);
}

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// "s₃" or "2 s₃": what the ruler's length was.
std::string MeasuredName(const ScreenMeasurementRow& r) {
    static constexpr const char* Subscripts[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string k;
    // Each decimal digit is its own index into the subscripts, so order 12 gives "₁₂". The order
    // must not be negative: a minus sign would index outside the array.
    for (const char digit : std::to_string(r.order))
        k += Subscripts[digit - '0'];
    return (r.bothSides ? "2 s" : "s") + k;
}

std::vector<std::string> Headings(const TextTranslator& translate) {
    return {"k",
            "e (cm)",
            Tr(translate, QT_TRANSLATE_NOOP("ScreenMeasurement", "gemessen")),
            Tr(translate, QT_TRANSLATE_NOOP("ScreenMeasurement", "Länge (cm)")),
            "s_k (cm)",
            "tan α = s_k / e",
            "α (°)",
            "sin α",
            Tr(translate, QT_TRANSLATE_NOOP("ScreenMeasurement", "λ = g · sin α / k (nm)")),
            Tr(translate, QT_TRANSLATE_NOOP("ScreenMeasurement", "λ ≈ g · s_k / (k · e) (nm)")),
            Tr(translate, QT_TRANSLATE_NOOP("ScreenMeasurement", "Fehler der Näherung (%)"))};
}
} // namespace

// Inverts x = e · tan θ and then applies the plot's mapping, in which columns are proportional to
// the angle; 0 cm gives the centre column. The distance must not be zero. The panel's light and
// the ruler's ends both use this, so an end is judged by the column whose colour is drawn there.
int ColumnOnScreen(double centimetres, int distanceCm) {
    const double theta = std::atan(centimetres / distanceCm);
    return static_cast<int>(Round(theta * static_cast<double>(PixelsPerRadian))) + CenterColumn;
}

// Order 2 on both sides, e = 100 cm, a reading of 400 mm and grating position 700 give s = 20 cm,
// tan α = 0.2 and sin α ≈ 0.1961. With g = 7000 nm the wavelength is about 686.4 nm, the
// approximation 700 nm and its error about 0.0198. Order, distance and reading must not be zero,
// since each ends up in a divisor.
ScreenMeasurementRow ScreenRow(int order, bool bothSides, int distanceCm, int readingMm, int gratingPosition,
                               double curveWavelength) {
    ScreenMeasurementRow r{};
    r.order = order;
    r.bothSides = bothSides;
    r.distanceCm = distanceCm;
    r.readingMm = readingMm;
    // Ten millimetres make a centimetre; a length across both sides holds s_k twice, hence 20.
    r.sCm = readingMm / (bothSides ? 20.0 : 10.0);
    r.tangent = r.sCm / distanceCm;
    const double alpha = std::atan(r.tangent);
    r.degrees = Degrees(alpha);
    r.sine = std::sin(alpha);
    const double gNm = gratingPosition * 10.0; // the bar holds g in units of 10 nm
    r.wavelengthNm = gNm * r.sine / order;
    r.smallAngleNm = gNm * r.tangent / order;
    // Relative to the exact value and stored as a fraction; the table and the CSV multiply it by
    // 100. It equals 1 / cos α − 1, so it grows with the angle whatever the grating.
    r.smallAngleError = (r.smallAngleNm - r.wavelengthNm) / r.wavelengthNm;
    r.gratingPosition = gratingPosition;
    r.curveWavelength = curveWavelength;
    return r;
}

// Snapping only identifies order, side and curve; the wavelength is calculated from the length as
// read, so the reading error stays in the result. The refusal means something only when no row is
// returned, so callers must test the row first.
RulerResult RulerMeasurement(const Ruler& ruler, int distanceCm, const ScrollPositions& positions,
                             LightSource source, const LineTable& lines) {
    // A ruler of zero length is refused like one not laid; it would otherwise lead to 0 / 0 in the
    // approximation's error.
    if (!ruler.laid || ruler.readingMm() == 0)
        return {std::nullopt, RulerRefusal::NotLaid};
    const auto snap = [&](int mm) {
        return SnapToMaximum(positions, source, lines, ColumnOnScreen(mm / 10.0, distanceCm));
    };
    const std::optional<SnappedMaximum> a = snap(ruler.startMm), b = snap(ruler.endMm);
    if (!a && !b)
        return {std::nullopt, RulerRefusal::NoMaximum};
    // One end at the centre: s_k to the maximum at the other.
    if (!a || !b) {
        // Exactly one end found a maximum here, so the whole length counts as s_k.
        const SnappedMaximum& m = a ? *a : *b;
        return {ScreenRow(m.order, false, distanceCm, ruler.readingMm(), positions.gratingConstant,
                          m.curveWavelength),
                {}};
    }
    // The length is 2 s_k only if both ends share the order and the curve's wavelength but lie on
    // opposite sides. Ends at the first maximum left and the second right are refused, as half
    // their distance belongs to neither order.
    if (a->order != b->order || a->side == b->side || a->curveWavelength != b->curveWavelength)
        return {std::nullopt, RulerRefusal::NotAPair};
    return {ScreenRow(a->order, true, distanceCm, ruler.readingMm(), positions.gratingConstant,
                      a->curveWavelength),
            {}};
}

// A row outside the log is ignored.
void ScreenMeasurementLog::erase(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size()))
        rows_.erase(rows_.begin() + row);
}

// An empty log has no summary, which also spares the mean a division by zero.
std::optional<MeasurementSummary> ScreenMeasurementLog::summary() const {
    if (rows_.empty())
        return std::nullopt;
    double sum = 0;
    for (const ScreenMeasurementRow& r : rows_)
        sum += r.wavelengthNm;
    const int n = static_cast<int>(rows_.size());
    MeasurementSummary summary{n, sum / n, std::nullopt};
    // The sample standard deviation, dividing by n − 1, so a single row has no spread. Rows of
    // 500, 510 and 520 nm have the mean 510, squares adding up to 200, and the spread √(200 / 2) =
    // 10 nm.
    if (n > 1) {
        double squares = 0;
        for (const ScreenMeasurementRow& r : rows_)
            squares += (r.wavelengthNm - summary.meanNm) * (r.wavelengthNm - summary.meanNm);
        summary.spreadNm = std::sqrt(squares / (n - 1));
    }
    return summary;
}

MeasurementTable ScreenMeasurementTableTexts(const ScreenMeasurementLog& log, std::string_view separator,
                                             const TextTranslator& translate) {
    MeasurementTable table;
    table.headings = Headings(translate);
    for (const ScreenMeasurementRow& r : log.rows())
        table.cells.push_back({IntegerText(r.order), IntegerText(r.distanceCm), MeasuredName(r),
                               FixedText(r.readingMm / 10.0, 1, separator), FixedText(r.sCm, 2, separator),
                               FixedText(r.tangent, 4, separator), FixedText(r.degrees, 2, separator),
                               FixedText(r.sine, 4, separator), FixedText(r.wavelengthNm, 1, separator),
                               FixedText(r.smallAngleNm, 1, separator),
                               FixedText(100 * r.smallAngleError, 2, separator)});
    // The mean and spread in the words of the angles' table.
    if (const std::optional<MeasurementSummary> s = log.summary()) {
        const std::string mean = FixedText(s->meanNm, 1, separator);
        // With one row the text without ± is used. Both texts are looked up in the "Measurement"
        // context, not in this file's own.
        table.summary = s->spreadNm
                            ? WithValues(Translated(translate, "Measurement", "Mittelwert λ = %1 nm ± %2 nm"),
                                         mean, FixedText(*s->spreadNm, 1, separator))
                            : WithValue(Translated(translate, "Measurement", "Mittelwert λ = %1 nm"), mean);
    }
    return table;
}

std::string ScreenMeasurementsCsv(const ScreenMeasurementLog& log, std::string_view separator,
                                  const TextTranslator& translate) {
    const std::optional<MeasurementSummary> summary = log.summary();
    // An empty log yields no text at all, not even headings.
    if (!summary)
        return {};
    // The cell separator is derived from the decimal separator, since the two must differ for a
    // decimal comma not to split a number.
    const std::string list = ListSeparatorFor(separator);
    const auto full = [separator](double v) { return FullPrecisionText(v, separator); };
    std::string text = "\r\n" + CsvLine({Translated(translate, "CsvExport", "Messprotokoll")}, list);
    text += CsvLine(Headings(translate), list);
    for (const ScreenMeasurementRow& r : log.rows())
        text +=
            CsvLine({IntegerText(r.order), IntegerText(r.distanceCm), MeasuredName(r),
                     full(r.readingMm / 10.0), full(r.sCm), full(r.tangent), full(r.degrees), full(r.sine),
                     full(r.wavelengthNm), full(r.smallAngleNm), full(100 * r.smallAngleError)},
                    list);
    text += CsvLine({Translated(translate, "CsvExport", "Mittelwert λ in nm"), full(summary->meanNm)}, list);
    if (summary->spreadNm)
        text += CsvLine(
            {Translated(translate, "CsvExport", "Standardabweichung in nm"), full(*summary->spreadNm)}, list);
    return text;
}

std::string ScreenRowText(const ScreenMeasurementRow& r, std::string_view separator,
                          const TextTranslator& translate) {
    return WithValueList(
        Tr(translate,
           QT_TRANSLATE_NOOP("ScreenMeasurement", "%1 = %2 cm bei e = %3 cm, %4. Ordnung: λ = %5 nm")),
        {MeasuredName(r), FixedText(r.readingMm / 10.0, 1, separator), IntegerText(r.distanceCm),
         IntegerText(r.order), FixedText(r.wavelengthNm, 1, separator)});
}

// The switch has no default, so a compiler can warn when a new refusal lacks its text; the return
// after it covers values outside the enumeration.
std::string RulerRefusalText(RulerRefusal refusal, const TextTranslator& translate) {
    switch (refusal) {
    case RulerRefusal::NotLaid:
        return Tr(translate, QT_TRANSLATE_NOOP("ScreenMeasurement", "Das Lineal ist nicht angelegt."));
    case RulerRefusal::NoMaximum:
        return Tr(translate,
                  QT_TRANSLATE_NOOP("ScreenMeasurement", "Keines der Enden liegt an einem Maximum."));
    case RulerRefusal::NotAPair:
        return Tr(translate,
                  QT_TRANSLATE_NOOP("ScreenMeasurement", "Die Enden liegen nicht an der Mitte oder an den "
                                                         "Maxima einer Ordnung links und rechts."));
    }
    return {};
}
