#include "session/measurement.h"

#include "model/sampling_grid.h"
#include "plot/plot_bitmap.h"
#include "session/curve_reading.h"
#include "session/diffraction_orders.h"
#include "session/fit_figure.h"
#include "session/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {
constexpr const char* Context = "Measurement";

std::string Tr(const TextTranslator& translate, const char* german) {
    return Translated(translate, Context, german);
}

double GratingMicrometres(int gratingPosition) {
    return gratingPosition / 100.0;
}

// λ = g · sin θ / k in nanometres.
double WavelengthNm(int gratingPosition, double degrees, int order) {
    return GratingMicrometres(gratingPosition) * 1000 * std::sin(degrees * std::numbers::pi / 180) / order;
}

void Recompute(MeasurementRow& row) {
    double sum = 0;
    int sides = 0;
    for (const std::optional<double>& d : {row.degreesLeft, row.degreesRight})
        if (d) {
            sum += *d;
            ++sides;
        }
    row.meanDegrees = sum / sides;
    row.sine = std::sin(row.meanDegrees * std::numbers::pi / 180);
    row.wavelengthNm = WavelengthNm(row.gratingPosition, row.meanDegrees, row.order);
}
} // namespace

std::optional<SnappedMaximum> SnapToMaximum(const ScrollPositions& positions, LightSource source,
                                            const LineTable& lines, int x) {
    const SimulationState s = StateOfPositions(positions);
    std::optional<OrderMark> nearest;
    Extended wavelengthOfNearest = 0;
    for (const Extended wavelength : DrawnCurveWavelengths(positions, source, lines))
        for (const OrderMark& m : OrderMarks(s.GratingConstant, wavelength))
            if (m.order != 0 && (!nearest || std::abs(m.column - x) < std::abs(nearest->column - x))) {
                nearest = m;
                wavelengthOfNearest = wavelength;
            }
    // The central maximum belongs to every wavelength at once: no λ can be read there.
    if (!nearest || std::abs(CenterColumn - x) < std::abs(nearest->column - x))
        return std::nullopt;
    return SnappedMaximum{std::abs(nearest->order), nearest->order < 0 ? Side::Left : Side::Right,
                          nearest->column, static_cast<double>(Abs(DegreesOfColumn(nearest->column))),
                          static_cast<double>(wavelengthOfNearest)};
}

int MeasurementLog::record(const SnappedMaximum& m, int gratingPosition) {
    std::size_t at = 0;
    while (at < rows_.size() &&
           !(rows_[at].order == m.order && rows_[at].gratingPosition == gratingPosition &&
             rows_[at].curveWavelength == m.curveWavelength))
        ++at;
    if (at == rows_.size())
        rows_.push_back({.order = m.order,
                         .degreesLeft = {},
                         .degreesRight = {},
                         .columnLeft = {},
                         .columnRight = {},
                         .meanDegrees = 0,
                         .sine = 0,
                         .wavelengthNm = 0,
                         .gratingPosition = gratingPosition,
                         .gratingMicrometres = GratingMicrometres(gratingPosition),
                         .curveWavelength = m.curveWavelength});
    MeasurementRow& row = rows_[at];
    (m.side == Side::Left ? row.degreesLeft : row.degreesRight) = m.degrees;
    (m.side == Side::Left ? row.columnLeft : row.columnRight) = m.column;
    Recompute(row);
    return static_cast<int>(at);
}

void MeasurementLog::erase(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size()))
        rows_.erase(rows_.begin() + row);
}

std::optional<MeasurementSummary> MeasurementLog::summary() const {
    if (rows_.empty())
        return std::nullopt;
    double sum = 0;
    for (const MeasurementRow& r : rows_)
        sum += r.wavelengthNm;
    const int n = static_cast<int>(rows_.size());
    MeasurementSummary summary{n, sum / n, std::nullopt};
    if (n > 1) {
        double squares = 0;
        for (const MeasurementRow& r : rows_)
            squares += (r.wavelengthNm - summary.meanNm) * (r.wavelengthNm - summary.meanNm);
        summary.spreadNm = std::sqrt(squares / (n - 1));
    }
    return summary;
}

std::string SnappedText(const SnappedMaximum& m, int gratingPosition, std::string_view separator,
                        const TextTranslator& translate) {
    const std::string side = m.side == Side::Left ? Tr(translate, QT_TRANSLATE_NOOP("Measurement", "links"))
                                                  : Tr(translate, QT_TRANSLATE_NOOP("Measurement", "rechts"));
    return WithValues(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "%1. Ordnung %2")), IntegerText(m.order),
                      side) +
           ", " +
           WithValues(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "%1 Grad, λ = %2 nm")),
                      FixedText(m.degrees, 2, separator),
                      FixedText(WavelengthNm(gratingPosition, m.degrees, m.order), 1, separator));
}

MeasurementTable MeasurementTableTexts(const MeasurementLog& log, std::string_view separator,
                                       const TextTranslator& translate) {
    MeasurementTable table;
    table.headings = {"k",
                      Tr(translate, QT_TRANSLATE_NOOP("Measurement", "θ links (°)")),
                      Tr(translate, QT_TRANSLATE_NOOP("Measurement", "θ rechts (°)")),
                      Tr(translate, QT_TRANSLATE_NOOP("Measurement", "Mittelwert θ (°)")),
                      "sin θ",
                      Tr(translate, QT_TRANSLATE_NOOP("Measurement", "λ = g · sin θ / k (nm)"))};
    const auto degrees = [&](const std::optional<double>& d) {
        return d ? FixedText(*d, 2, separator) : std::string();
    };
    for (const MeasurementRow& r : log.rows())
        table.cells.push_back({IntegerText(r.order), degrees(r.degreesLeft), degrees(r.degreesRight),
                               FixedText(r.meanDegrees, 2, separator), FixedText(r.sine, 4, separator),
                               FixedText(r.wavelengthNm, 1, separator)});
    if (const std::optional<MeasurementSummary> s = log.summary()) {
        const std::string mean = FixedText(s->meanNm, 1, separator);
        table.summary =
            s->spreadNm
                ? WithValues(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "Mittelwert λ = %1 nm ± %2 nm")),
                             mean, FixedText(*s->spreadNm, 1, separator))
                : WithValue(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "Mittelwert λ = %1 nm")), mean);
    }
    const std::optional<WavelengthFit> fit = FitWavelength(log.rows());
    if (fit && fit->points >= 2) {
        table.fitText = FitText(*fit, separator, translate);
        table.fit = FitFigure(log.rows(), *fit, separator, translate);
    } else {
        table.fit = FitFigure({}, {}, separator, translate);
    }
    return table;
}

std::vector<MeasurementMarkDrawing> MeasurementMarkDrawings(const MeasurementLog& log,
                                                            const ScrollPositions& positions,
                                                            LightSource source, const LineTable& lines) {
    constexpr int TriangleWidth = 9;
    constexpr int TriangleHeight = 8;
    constexpr Rgb8 Colour{0, 128, 0};
    std::vector<double> drawn;
    for (const Extended wavelength : DrawnCurveWavelengths(positions, source, lines))
        drawn.push_back(static_cast<double>(wavelength));
    std::vector<MeasurementMarkDrawing> marks;
    for (const MeasurementRow& r : log.rows()) {
        if (r.gratingPosition != positions.gratingConstant ||
            std::find(drawn.begin(), drawn.end(), r.curveWavelength) == drawn.end())
            continue;
        for (const std::optional<int>& column : {r.columnLeft, r.columnRight})
            if (column)
                marks.push_back(
                    {*column, MeasurementLineTop, ZeroIntensityRow, TriangleWidth, TriangleHeight, Colour});
    }
    return marks;
}
