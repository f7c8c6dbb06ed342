/*
 * Writes the drawn curves and the measurement protocol as CSV text. CurvesCsv gives a line with
 * the setting, a line of column names and one line for each sample of the angle grid;
 * MeasurementsCsv gives the table of readings followed by means and the results of the
 * straight-line fit. Both choose the list separator from the decimal separator and pass their
 * cells through CsvLine, which does the quoting. Measured and computed values are written in full
 * precision, the parameters of the setting as the readouts show them.
 */
#include "session/csv_export.h"

#include "model/grid_samples.h"
#include "model/line_table.h"
#include "model/scroll_parameters.h"
#include "model/simulation_state.h"
#include "plot/plot_bitmap.h"
#include "session/line_fit.h"
#include "session/number_text.h"
#include "session/readout_text.h"

#include <cmath>

// With a decimal comma the cells are parted by semicolons, so that 7,00 stays one cell; with any
// other decimal separator by commas.
std::string ListSeparatorFor(std::string_view decimalSeparator) {
    return decimalSeparator == "," ? ";" : ",";
}

// Joins the cells to one line ending in CR LF. A cell is quoted only if it contains the separator,
// a quotation mark or a line break, so with ";" the number 0,5 stays bare while a;b becomes "a;b".
std::string CsvLine(const std::vector<std::string>& cells, std::string_view listSeparator) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += listSeparator;
        const std::string& cell = cells[i];
        if (cell.find(listSeparator) == std::string::npos &&
            cell.find_first_of("\"\r\n") == std::string::npos) {
            line += cell;
            continue;
        }
        line += '"';
        for (char c : cell) {
            // A quotation mark inside a quoted cell is written twice, otherwise it would end the
            // cell.
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

// Turns a row of the plot back into I/I₀. Rows count downwards: ZeroIntensityRow gives 0, and a
// row CurvePeakIntensity above it gives 1.
double RelativeIntensity(double row) {
    return (ZeroIntensityRow - row) / static_cast<double>(CurvePeakIntensity);
}

namespace {

constexpr const char* Context = "CsvExport";

std::string Words(const TextTranslator& translate, const char* german) {
    return Translated(translate, Context, german);
}

// The cells of the first line: what was drawn, with the parameters in the readouts' units.
std::vector<std::string> SettingCells(const ShownSetting& setting, std::string_view separator,
                                      const TextTranslator& translate) {
    // The values come from the scroll positions of the setting, so the line describes what was
    // drawn even if the session's working state differs.
    const SimulationState s = StateOfPositions(setting.positions);
    std::vector<std::string> cells{Words(translate, QT_TRANSLATE_NOOP("CsvExport", "Gitterbeugung"))};
    if (setting.source == LightSource::Monochromatic)
        cells.push_back(
            WithValue(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "monochromatisch, λ = %1 nm")),
                      WavelengthEditText(s.Wavelength, separator)));
    else if (setting.source == LightSource::White)
        cells.push_back(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "weißes Licht, 390 nm bis 740 nm")));
    else if (setting.lampNameHidden)
        cells.push_back(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "unbekannte Lampe")));
    else
        cells.push_back(Translated(translate, "LampName", LampName(LampNumber(setting.source))));
    cells.push_back("N = " + IntegerText(s.SlitCount));
    // A hidden grating constant must not reach the file, so a question mark takes its place.
    cells.push_back(setting.gratingHidden ? std::string("g = ? µm")
                                          : "g = " + GratingEditText(s.GratingConstant, separator) + " µm");
    cells.push_back("b = " + SlitWidthEditText(s.SlitWidth, separator) + " µm");
    // A lamp's setting does not mention the single slit curve, even with its switch on.
    if (setting.singleSlitCurve && !IsLamp(setting.source))
        cells.push_back(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "mit Einzelspalt-Kurve")));
    return cells;
}

std::string CurveName(const TracedCurve& c, std::size_t index, const ShownSetting& setting,
                      std::string_view separator, const TextTranslator& translate) {
    // The hidden lamp's curves are numbered: their wavelengths are what the student measures.
    if (setting.lampNameHidden)
        return WithValue(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "I/I₀ Linie %1")),
                         IntegerText(static_cast<int>(index) + 1));
    // The pattern tells the envelope from the main curve of the same wavelength, which would
    // otherwise have the same column name.
    const char* german = c.singleSlit ? QT_TRANSLATE_NOOP("CsvExport", "I/I₀ Einzelspalt %1 nm")
                                      : QT_TRANSLATE_NOOP("CsvExport", "I/I₀ %1 nm");
    return WithValue(Words(translate, german), WavelengthEditText(c.wavelength, separator));
}

} // namespace

// The columns are the angle, the place on the screen if a distance is given, the sum for a lamp
// with several lines, then the curves in their given order. The names and the cells are built
// under the same conditions in the same order; a new column has to be added in both places.
std::string CurvesCsv(const CurveTrace& curves, const ShownSetting& setting, std::string_view separator,
                      const TextTranslator& translate, std::optional<int> screenDistanceCm) {
    const std::string list = ListSeparatorFor(separator);
    // A lamp's lines are all main curves; their sum is the lamp's light.
    const bool summed = IsLamp(setting.source) && curves.size() > 1;
    // The text starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding of λ, µ and ₀.
    std::string text = "\xEF\xBB\xBF" + CsvLine(SettingCells(setting, separator, translate), list);
    std::vector<std::string> names{Words(translate, QT_TRANSLATE_NOOP("CsvExport", "Winkel in Grad"))};
    if (screenDistanceCm)
        names.push_back(
            WithValue(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "x auf dem Schirm in cm (e = %1 cm)")),
                      IntegerText(*screenDistanceCm)));
    if (summed)
        names.push_back(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "I/I₀ Summe")));
    for (std::size_t i = 0; i < curves.size(); ++i)
        names.push_back(CurveName(curves[i], i, setting, separator, translate));
    text += CsvLine(names, list);
    const auto& grid = GridSamples();
    // Each curve is read at the index of the grid sample, so its rows must cover the whole grid.
    for (std::size_t j = 0; j < grid.size(); ++j) {
        std::vector<std::string> cells{
            FullPrecisionText(static_cast<double>(grid[j].angle * 180 / Pi), separator)};
        // The place on the screen is x = e · tan θ, in the centimetres of e: e = 100 and θ = 30°
        // give about 57.7. Negative angles give negative places.
        if (screenDistanceCm)
            cells.push_back(FullPrecisionText(
                *screenDistanceCm * std::tan(static_cast<double>(grid[j].angle)), separator));
        // The lines are added without scaling the sum back, so it can exceed 1: 0.8 and 0.5 give
        // 1.3.
        if (summed) {
            double sum = 0;
            for (const TracedCurve& c : curves)
                sum += RelativeIntensity(c.row[j]);
            cells.push_back(FullPrecisionText(sum, separator));
        }
        for (const TracedCurve& c : curves)
            cells.push_back(FullPrecisionText(RelativeIntensity(c.row[j]), separator));
        text += CsvLine(cells, list);
    }
    return text;
}

// Without a summary the result is empty, with no heading either. The mode decides on the columns,
// the kind of mean and the fit results written.
std::string MeasurementsCsv(const MeasurementLog& log, std::string_view separator,
                            const TextTranslator& translate, const ProtocolMode& mode) {
    const std::optional<MeasurementSummary> summary = log.summary();
    if (!summary)
        return {};
    const bool solvingG = mode.solvedFor == SolvedFor::GratingConstant;
    const std::string list = ListSeparatorFor(separator);
    // A missing value becomes an empty cell, so the cells after it stay under their headings.
    const auto full = [separator](const std::optional<double>& v) {
        return v ? FullPrecisionText(*v, separator) : std::string();
    };
    // The leading empty line sets the protocol apart from text before it, and there is no byte
    // order mark here, so this text can be appended to that of CurvesCsv.
    std::string text =
        "\r\n" + CsvLine({Words(translate, QT_TRANSLATE_NOOP("CsvExport", "Messprotokoll"))}, list);
    // The headings come from the table's own texts in the same mode; the cells below have to keep
    // to their number and order.
    text += CsvLine(MeasurementTableTexts(log, separator, translate, mode).headings, list);
    std::vector<double> grating;
    for (const MeasurementRow& r : log.rows()) {
        std::vector<std::string> cells{IntegerText(r.order), full(r.degreesLeft), full(r.degreesRight),
                                       full(r.meanDegrees), full(r.sine)};
        if (solvingG) {
            cells.push_back(full(r.gratingFromWavelengthUm));
            // The number of lines per millimetre from g in micrometres: 2 µm gives 500.
            cells.push_back(full(1000 / r.gratingFromWavelengthUm));
            grating.push_back(r.gratingFromWavelengthUm);
        } else {
            cells.push_back(full(r.wavelengthNm));
        }
        // Only with known lines there is a column for the line a row belongs to, converted from
        // metres to nanometres.
        if (!mode.lines.empty())
            cells.push_back(full(r.curveWavelength * 1e9));
        text += CsvLine(cells, list);
    }
    // Writes the mean and, where there is one, the spread on a line of its own; a missing spread
    // leaves out the whole line, not just the number.
    const auto mean = [&](const std::string& meanName, const std::string& spreadName,
                          const MeanAndSpread& m) {
        text += CsvLine({meanName, full(m.mean)}, list);
        if (m.spread)
            text += CsvLine({spreadName, full(m.spread)}, list);
    };
    // Solving for g comes first, even if lines are known. Otherwise known lines get a mean each,
    // as averaging the wavelengths of different lines would describe none of them; without lines
    // one mean covers the whole log.
    if (solvingG) {
        mean(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "Mittelwert g in µm")),
             Words(translate, QT_TRANSLATE_NOOP("CsvExport", "Standardabweichung in µm")), *MeanOf(grating));
    } else if (!mode.lines.empty()) {
        for (const LineGroup& g : GroupsByLine(log, mode.lines)) {
            // The line is named in nanometres with one decimal, so 546.07e-9 m appears as 546,1
            // with a decimal comma.
            const std::string line = FixedText(g.line * 1e9, 1, separator);
            mean(
                WithValue(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "Linie %1 nm: Mittelwert λ in nm")),
                          line),
                WithValue(
                    Words(translate, QT_TRANSLATE_NOOP("CsvExport", "Linie %1 nm: Standardabweichung in nm")),
                    line),
                g.wavelengthNm);
        }
    } else {
        mean(Words(translate, QT_TRANSLATE_NOOP("CsvExport", "Mittelwert λ in nm")),
             Words(translate, QT_TRANSLATE_NOOP("CsvExport", "Standardabweichung in nm")),
             {summary->rows, summary->meanNm, summary->spreadNm});
    }
    // The protocol's line, from two rows on as the protocol shows it; its slope m where all rows
    // share one grating constant. Solving for g, g = λ / m from the known λ.
    const std::optional<WavelengthFit> fit = FitWavelength(log.rows());
    // With fewer than two points there is no line to report, and the text ends with the means.
    if (!fit || fit->points < 2)
        return text;
    // Writes a fit result only if it exists, so an error that could not be determined leaves no
    // empty entry.
    const auto line = [&](const char* german, const std::optional<double>& value) {
        if (value)
            text += CsvLine({Words(translate, german), full(value)}, list);
    };
    if (fit->sineOnOrder) {
        line(QT_TRANSLATE_NOOP("CsvExport", "Steigung m der Geraden sin θ gegen k"), fit->sineOnOrder->slope);
        line(QT_TRANSLATE_NOOP("CsvExport", "Standardfehler von m"), fit->sineOnOrder->slopeError);
    }
    if (solvingG) {
        if (const std::optional<GratingFit> g = GratingFromFit(*fit, log.rows())) {
            line(QT_TRANSLATE_NOOP("CsvExport", "g aus der Geraden in µm"), g->micrometres);
            line(QT_TRANSLATE_NOOP("CsvExport", "Standardfehler g aus der Geraden in µm"),
                 g->errorMicrometres);
        }
        // When solving for g the wavelength is an input, so the λ results below are not written,
        // even if no g came from the fit.
        return text;
    }
    line(QT_TRANSLATE_NOOP("CsvExport", "λ aus der Geraden in nm"), fit->wavelengthNm);
    line(QT_TRANSLATE_NOOP("CsvExport", "Standardfehler λ aus der Geraden in nm"), fit->wavelengthErrorNm);
    return text;
}
