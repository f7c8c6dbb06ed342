/*
 * Turns a plot column into a measured diffraction maximum, collects such maxima in a log and
 * evaluates them as texts, a table and plot marks. Each maximum recorded fills one side of a row,
 * whose mean angle, λ and g are then worked out again from the sides present. The table and mark
 * functions only read the log, so they can be called again after any change to it. Curve
 * wavelengths serve as keys and are compared as exact doubles, so values meant to match must come
 * from the same conversion.
 */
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
// The context spelled out in each QT_TRANSLATE_NOOP below has to equal this one, since lookups go
// through Tr with this constant.
constexpr const char* Context = "Measurement";

std::string Tr(const TextTranslator& translate, const char* german) {
    return Translated(translate, Context, german);
}

// The bar counts hundredths of a micrometre, so position 700 is g = 7 µm. The log keeps the
// integer position as well, which can be compared exactly.
double GratingMicrometres(int gratingPosition) {
    return gratingPosition / 100.0;
}

// λ = g · sin θ / k in nanometres.
double WavelengthNm(int gratingPosition, double degrees, int order) {
    // The factor 1000 takes g from µm to nm: position 700 with k = 2 at 10.43° gives 7000 ·
    // 0.18103 / 2 ≈ 633.6 nm. The order must not be 0.
    return GratingMicrometres(gratingPosition) * 1000 * std::sin(degrees * std::numbers::pi / 180) / order;
}

// Derives the computed fields from the one or two angles present. At least one side must be set,
// or the mean divides by zero; record() stores a side before calling this. The angles are averaged
// first and the sine taken of the mean, so 10.40° and 10.46° count as 10.43°.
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
    // curveWavelength is in metres, so 1e6 brings g to µm.
    row.gratingFromWavelengthUm = row.order * row.curveWavelength * 1e6 / row.sine;
}

// Picks the text with ± only where a spread exists; a single value has none and takes the shorter
// text. Mean and spread get the same number of decimals.
std::string Spread(const TextTranslator& translate, const char* withSpread, const char* without,
                   const MeanAndSpread& m, int decimals, std::string_view separator) {
    const std::string mean = FixedText(m.mean, decimals, separator);
    return m.spread ? WithValues(Tr(translate, withSpread), mean, FixedText(*m.spread, decimals, separator))
                    : WithValue(Tr(translate, without), mean);
}
} // namespace

// Searches the order marks of every drawn curve for the one closest to x. There is no limit on the
// distance, so a click far from any maximum still snaps to one unless the centre is closer.
std::optional<SnappedMaximum> SnapToMaximum(const ScrollPositions& positions, LightSource source,
                                            const LineTable& lines, int x) {
    const SimulationState s = StateOfPositions(positions);
    std::optional<OrderMark> nearest;
    Extended wavelengthOfNearest = 0;
    for (const Extended wavelength : DrawnCurveWavelengths(positions, source, lines))
        for (const OrderMark& m : OrderMarks(s.GratingConstant, wavelength))
            if (m.order != 0 && (!nearest || std::abs(m.column - x) < std::abs(nearest->column - x))) {
                // The comparison is strict, so of two marks equally far away the one found first
                // stays. The wavelength is kept along with the mark because the mark alone does
                // not tell which curve it came from.
                nearest = m;
                wavelengthOfNearest = wavelength;
            }
    // The central maximum belongs to every wavelength at once: no λ can be read there.
    if (!nearest || std::abs(CenterColumn - x) < std::abs(nearest->column - x))
        return std::nullopt;
    // The sign of the order becomes the side and its magnitude k. The angle is read back from the
    // column, so the λ computed from it can differ slightly from the curve's own.
    return SnappedMaximum{std::abs(nearest->order), nearest->order < 0 ? Side::Left : Side::Right,
                          nearest->column, static_cast<double>(Abs(DegreesOfColumn(nearest->column))),
                          static_cast<double>(wavelengthOfNearest)};
}

// Order, grating position and curve identify a row; the side does not, so left and right angles of
// one order meet in the same row and a repeated side overwrites its old angle.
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
                         .curveWavelength = m.curveWavelength,
                         .gratingFromWavelengthUm = 0});
    // Taken only after the push_back, which may move the rows in memory and would leave an earlier
    // reference dangling.
    MeasurementRow& row = rows_[at];
    (m.side == Side::Left ? row.degreesLeft : row.degreesRight) = m.degrees;
    (m.side == Side::Left ? row.columnLeft : row.columnRight) = m.column;
    Recompute(row);
    if (groupOrder_.empty())
        return static_cast<int>(at);
    // A copy, because sorting moves rows about and the reference would then name whatever row
    // landed in that place. The copy's key finds the new index to return.
    const MeasurementRow recorded = row;
    group();
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].order == recorded.order && rows_[i].gratingPosition == recorded.gratingPosition &&
            rows_[i].curveWavelength == recorded.curveWavelength)
            return static_cast<int>(i);
    return 0;
}

// The list is kept, so later calls of record() sort by it too. An empty list gives every row the
// same rank and leaves the rows where they are.
void MeasurementLog::groupByCurve(std::vector<double> curves) {
    groupOrder_ = std::move(curves);
    group();
}

// A row's rank is its curve's place in groupOrder_; with two curves listed they rank 0 and 1 and
// any other curve 2, behind both. The sort must be stable to keep the order of taking within a
// group.
void MeasurementLog::group() {
    const auto rank = [&](const MeasurementRow& r) {
        return std::find(groupOrder_.begin(), groupOrder_.end(), r.curveWavelength) - groupOrder_.begin();
    };
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&](const MeasurementRow& a, const MeasurementRow& b) { return rank(a) < rank(b); });
}

// Divides the squared deviations by n − 1, hence no spread for one value: 632, 634 and 636 give
// mean 634, squares 8 and spread √(8 / 2) = 2.
std::optional<MeanAndSpread> MeanOf(const std::vector<double>& values) {
    if (values.empty())
        return std::nullopt;
    double sum = 0;
    for (const double v : values)
        sum += v;
    const int n = static_cast<int>(values.size());
    MeanAndSpread m{n, sum / n, std::nullopt};
    if (n > 1) {
        double squares = 0;
        for (const double v : values)
            squares += (v - m.mean) * (v - m.mean);
        m.spread = std::sqrt(squares / (n - 1));
    }
    return m;
}

// Groups follow the order of `lines`, not of the log. The row indices hold only until the log is
// next sorted or loses a row.
std::vector<LineGroup> GroupsByLine(const MeasurementLog& log, const std::vector<double>& lines) {
    std::vector<LineGroup> groups;
    for (const double line : lines) {
        LineGroup g{line, {}, {}};
        std::vector<double> nm;
        for (std::size_t i = 0; i < log.rows().size(); ++i)
            if (log.rows()[i].curveWavelength == line) {
                g.rows.push_back(static_cast<int>(i));
                nm.push_back(log.rows()[i].wavelengthNm);
            }
        // MeanOf gives nothing for an empty list, which is how a line without rows drops out.
        if (const std::optional<MeanAndSpread> m = MeanOf(nm)) {
            g.wavelengthNm = *m;
            groups.push_back(std::move(g));
        }
    }
    return groups;
}

// An index out of range is ignored. Rows behind the erased one move up by one, so indices held
// elsewhere no longer fit.
void MeasurementLog::erase(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size()))
        rows_.erase(rows_.begin() + row);
}

// Each row counts once, whether one or both sides were measured, and curves are not told apart.
std::optional<MeasurementSummary> MeasurementLog::summary() const {
    std::vector<double> nm;
    for (const MeasurementRow& r : rows_)
        nm.push_back(r.wavelengthNm);
    const std::optional<MeanAndSpread> m = MeanOf(nm);
    if (!m)
        return std::nullopt;
    return MeasurementSummary{m->count, m->mean, m->spread};
}

std::string SnappedText(const SnappedMaximum& m, int gratingPosition, std::string_view separator,
                        const TextTranslator& translate, SolvedFor solvedFor) {
    const std::string side = m.side == Side::Left ? Tr(translate, QT_TRANSLATE_NOOP("Measurement", "links"))
                                                  : Tr(translate, QT_TRANSLATE_NOOP("Measurement", "rechts"));
    const std::string order = WithValues(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "%1. Ordnung %2")),
                                         IntegerText(m.order), side) +
                              ", ";
    // Here g follows from the curve's λ and this angle; gratingPosition plays no part.
    if (solvedFor == SolvedFor::GratingConstant)
        return order + WithValues(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "%1 Grad, g = %2 µm")),
                                  FixedText(m.degrees, 2, separator),
                                  FixedText(m.order * m.curveWavelength * 1e6 /
                                                std::sin(m.degrees * std::numbers::pi / 180),
                                            3, separator));
    return order + WithValues(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "%1 Grad, λ = %2 nm")),
                              FixedText(m.degrees, 2, separator),
                              FixedText(WavelengthNm(gratingPosition, m.degrees, m.order), 1, separator));
}

// Headings and cells are built under the same conditions and must change together: five fixed
// columns, then two for g or one for λ, then one more where lines are given.
MeasurementTable MeasurementTableTexts(const MeasurementLog& log, std::string_view separator,
                                       const TextTranslator& translate, const ProtocolMode& mode) {
    MeasurementTable table;
    const bool solvingG = mode.solvedFor == SolvedFor::GratingConstant;
    table.headings = {"k", Tr(translate, QT_TRANSLATE_NOOP("Measurement", "θ links (°)")),
                      Tr(translate, QT_TRANSLATE_NOOP("Measurement", "θ rechts (°)")),
                      Tr(translate, QT_TRANSLATE_NOOP("Measurement", "Mittelwert θ (°)")), "sin θ"};
    if (solvingG) {
        table.headings.push_back(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "g = k · λ / sin θ (µm)")));
        table.headings.push_back(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "Linien pro mm")));
    } else {
        table.headings.push_back(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "λ = g · sin θ / k (nm)")));
    }
    if (!mode.lines.empty())
        table.headings.push_back(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "Linie (nm)")));
    const auto degrees = [&](const std::optional<double>& d) {
        return d ? FixedText(*d, 2, separator) : std::string();
    };
    for (const MeasurementRow& r : log.rows()) {
        std::vector<std::string> cells{IntegerText(r.order), degrees(r.degreesLeft), degrees(r.degreesRight),
                                       FixedText(r.meanDegrees, 2, separator),
                                       FixedText(r.sine, 4, separator)};
        if (solvingG) {
            cells.push_back(FixedText(r.gratingFromWavelengthUm, 3, separator));
            // Lines per mm are 1000 / g with g in µm: 3.490 µm gives 286.5, shown as 287.
            cells.push_back(IntegerText(static_cast<int>(std::lround(1000 / r.gratingFromWavelengthUm))));
        } else {
            cells.push_back(FixedText(r.wavelengthNm, 1, separator));
        }
        if (!mode.lines.empty())
            cells.push_back(FixedText(r.curveWavelength * 1e9, 1, separator));
        table.cells.push_back(std::move(cells));
    }
    // The means below are dereferenced without a check, which needs at least one row.
    if (log.rows().empty())
        return table;
    if (solvingG) {
        std::vector<double> um;
        for (const MeasurementRow& r : log.rows())
            um.push_back(r.gratingFromWavelengthUm);
        // The lines per mm in the summary come from the mean g, not from the rows' own figures: 2
        // µm and 4 µm give 1000 / 3 ≈ 333, not the 375 midway between 500 and 250.
        const MeanAndSpread g = *MeanOf(um);
        table.summary = Spread(translate, QT_TRANSLATE_NOOP("Measurement", "Mittelwert g = %1 µm ± %2 µm"),
                               QT_TRANSLATE_NOOP("Measurement", "Mittelwert g = %1 µm"), g, 3, separator) +
                        ", " +
                        WithValue(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "%1 Linien pro mm")),
                                  IntegerText(static_cast<int>(std::lround(1000 / g.mean))));
    } else if (!mode.lines.empty()) {
        for (const LineGroup& group : GroupsByLine(log, mode.lines))
            table.summary +=
                (table.summary.empty() ? "" : "\n") +
                WithValue(Tr(translate, QT_TRANSLATE_NOOP("Measurement", "Linie %1 nm: ")),
                          FixedText(group.line * 1e9, 1, separator)) +
                Spread(translate, QT_TRANSLATE_NOOP("Measurement", "Mittelwert λ = %1 nm ± %2 nm"),
                       QT_TRANSLATE_NOOP("Measurement", "Mittelwert λ = %1 nm"), group.wavelengthNm, 1,
                       separator);
    } else {
        const MeasurementSummary s = *log.summary();
        table.summary = Spread(translate, QT_TRANSLATE_NOOP("Measurement", "Mittelwert λ = %1 nm ± %2 nm"),
                               QT_TRANSLATE_NOOP("Measurement", "Mittelwert λ = %1 nm"),
                               {s.rows, s.meanNm, s.spreadNm}, 1, separator);
    }
    const std::optional<WavelengthFit> fit = FitWavelength(log.rows());
    if (fit && fit->points >= 2) {
        table.fitText = FitText(*fit, separator, translate);
        // Solving for g, the line's slope gives g from the known λ: g = λ / m.
        if (solvingG) {
            // Rows at several grating constants or wavelengths yield no g; the text is then empty,
            // while the figure is still made.
            const std::optional<GratingFit> g = GratingFromFit(*fit, log.rows());
            table.fitText = g ? GratingFitText(*g, separator, translate) : std::string();
        }
        table.fit =
            FitFigure(log.rows(), *fit, separator, translate, solvingG ? table.fitText : std::string());
    } else {
        table.fit = FitFigure({}, {}, separator, translate);
    }
    return table;
}

// A row gives up to two marks, one for each side measured.
std::vector<MeasurementMarkDrawing> MeasurementMarkDrawings(const MeasurementLog& log,
                                                            const ScrollPositions& positions,
                                                            LightSource source, const LineTable& lines) {
    // The odd width leaves four pixels on either side of the marked column. With the line starting
    // at 36, the height of 8 puts the triangle's top edge at 28.
    constexpr int TriangleWidth = 9;
    constexpr int TriangleHeight = 8;
    constexpr Rgb8 Colour{0, 128, 0};
    // Converted to double just as SnapToMaximum does it, so that the exact search for a row's
    // curve below succeeds.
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
