// The protocol's straight line sin θ = k · λ / g through the origin: the least-squares slope and
// its standard error against numbers worked by hand, λ from it at one and at two grating
// constants, at the defaults within the grid's resolution, and its small plot.
#include "session/fit_figure.h"
#include "session/line_fit.h"
#include "session/number_text.h"
#include "session/session.h"
#include "tests/plot_columns.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

TEST(FitThroughOrigin, MatchesTheSumsWorkedByHand) {
    const struct {
        const char* name;
        std::vector<FitPoint> points;
        double slope;
        std::optional<double> error; // none for a single point
    } cases[] = {
        // On the line: no scatter, no error.
        {"exact", {{1, 0.1}, {2, 0.2}, {3, 0.3}}, 0.1, 0.0},
        // Σ x·y = 13, Σ x² = 14; residuals 1/14, 16/14, −11/14, their squares 27/14;
        // s² = 27/14 / (2 · 14) = 27/392.
        {"noisy", {{1, 1}, {2, 3}, {3, 2}}, 13.0 / 14, std::sqrt(27.0 / 392)},
        // Two points: n − 1 = 1. Σ x·y = 0.2 + 0.9 = 1.1, Σ x² = 10, m = 0.11; residuals
        // 0.09 and −0.03, s² = 0.009 / 10.
        {"two", {{1, 0.2}, {3, 0.3}}, 0.11, std::sqrt(0.009 / 10)},
        {"single", {{2, 0.5}}, 0.25, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<OriginLine> line = FitThroughOrigin(c.points);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->points, static_cast<int>(c.points.size()));
        EXPECT_NEAR(line->slope, c.slope, 1e-15);
        ASSERT_EQ(line->slopeError.has_value(), c.error.has_value());
        if (c.error) {
            EXPECT_NEAR(*line->slopeError, *c.error, 1e-15);
        }
    }
    EXPECT_FALSE(FitThroughOrigin({})) << "no points, no line";
}

// A row measured on the right at the angle whose sine is k · λ / g.
void Record(MeasurementLog& log, int k, double nm, int gratingPosition) {
    const double sine = k * nm / (gratingPosition * 10.0);
    log.record({k, Side::Right, 600, std::asin(sine) * 180 / std::numbers::pi, 633e-9}, gratingPosition);
}

TEST(FitWavelength, GivesLambdaFromTheSlopeAtOneAndAtTwoGratingConstants) {
    // g = 7 µm, rows of 630, 633 and 636 nm at k = 1, 2, 3: sin θ = 630, 1266, 1908 over 7000;
    // m = Σ k·s / Σ k² = 8886 / 7000 / 14, so λ = 7000 m = 4443/7 nm (the higher orders weigh
    // more than in the mean, 633 nm); residuals −33/7, −24/7, 27/7 over 7000, s_λ² = (2394/49) / 28.
    MeasurementLog one;
    for (const int k : {1, 2, 3})
        Record(one, k, 627 + 3 * k, 700);
    const std::optional<WavelengthFit> fit = FitWavelength(one.rows());
    ASSERT_TRUE(fit && fit->sineOnOrder);
    EXPECT_EQ(fit->points, 3);
    EXPECT_EQ(fit->gratings, 1);
    EXPECT_NEAR(fit->sineOnOrder->slope, 8886.0 / 98000, 1e-12);
    EXPECT_NEAR(*fit->sineOnOrder->slopeError, std::sqrt(2394.0 / 1372) / 7000, 1e-12);
    EXPECT_NEAR(fit->wavelengthNm, 4443.0 / 7, 1e-9);
    EXPECT_NEAR(*fit->wavelengthErrorNm, std::sqrt(2394.0 / 1372), 1e-9);
    // The same λ for g = 7 µm as the line the unknown grating needs: g = λ / m.
    EXPECT_NEAR(7000, fit->wavelengthNm / FitThroughOrigin(SineAgainstOrder(one.rows()))->slope, 1e-9);
    // The unknown grating's way round, λ = 633 nm known: g = λ / m = 0,633 µm · 98000 / 8886, its
    // error g · s_m / m; the protocol then speaks of g, not of λ.
    const std::optional<GratingFit> g = GratingFromFit(*fit, one.rows());
    ASSERT_TRUE(g && g->errorMicrometres);
    EXPECT_NEAR(g->micrometres, 0.633 * 98000 / 8886, 1e-12);
    EXPECT_NEAR(*g->errorMicrometres, g->micrometres * std::sqrt(2394.0 / 1372) / 8886 * 14, 1e-12);
    const MeasurementTable solvingG = MeasurementTableTexts(one, ",", {}, {SolvedFor::GratingConstant, {}});
    EXPECT_EQ(solvingG.fitText, "g aus der Geraden = 6,981 µm ± 0,015 µm (143 Linien pro mm)");
    EXPECT_NE(solvingG.fit.spoken.find(solvingG.fitText), std::string::npos) << solvingG.fit.spoken;

    // Two grating constants: 600 nm at k = 1, 2 behind 7 µm and 630 nm at k = 1 behind 14 µm, fitted
    // as sin θ against k / g: Σ x·y = 12630 / 196e6, Σ x² = 21 / 196e6, λ = 4210/7 nm; residuals
    // −10/7, −20/7 over 7000 and 200/7 over 14000, s_λ² = (42000/49) / 42 = 1000/49.
    MeasurementLog two;
    Record(two, 1, 600, 700);
    Record(two, 2, 600, 700);
    Record(two, 1, 630, 1400);
    const std::optional<WavelengthFit> mixed = FitWavelength(two.rows());
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->gratings, 2);
    EXPECT_FALSE(mixed->sineOnOrder) << "no one slope of sin θ against k";
    EXPECT_NEAR(mixed->wavelengthNm, 4210.0 / 7, 1e-9);
    EXPECT_NEAR(*mixed->wavelengthErrorNm, std::sqrt(1000.0) / 7, 1e-9);

    // One row: λ, but no error and not yet a line to show.
    MeasurementLog single;
    Record(single, 2, 633, 700);
    ASSERT_TRUE(FitWavelength(single.rows()));
    EXPECT_NEAR(FitWavelength(single.rows())->wavelengthNm, 633, 1e-9);
    EXPECT_FALSE(FitWavelength(single.rows())->wavelengthErrorNm);
    EXPECT_FALSE(FitWavelength({}));
    const MeasurementTable table = MeasurementTableTexts(single, ",");
    EXPECT_EQ(table.fitText, "");
    EXPECT_TRUE(table.fit.drawings.empty());
    EXPECT_EQ(MeasurementTableTexts(MeasurementLog{}, ",").fitText, "");
}

TEST(FitWavelength, TheOrdersOneToThreeAtTheDefaultsGive633WithinTheGrid) {
    Session session{WhitePicture()};
    session.FormActivate();
    session.commandChosen(Command::Measuring);
    double bound = 0;
    for (int k = 1; k <= 3; ++k) {
        ASSERT_NE(session.measureAt(1000 - PeakColumn(7, 633, k)), "");
        ASSERT_NE(session.measureAt(PeakColumn(7, 633, k)), "");
        // The fit's λ is Σ k² λ_k / Σ k², a weighted mean of the rows' λ: within the worst of them.
        bound = std::max(bound, HalfColumnError(7, 633, k));
    }
    const std::optional<WavelengthFit> fit = FitWavelength(session.lab().measuring.rows());
    ASSERT_TRUE(fit && fit->wavelengthErrorNm);
    EXPECT_NEAR(fit->wavelengthNm, 633, bound);
    const MeasurementTable table = session.lab().measuring.table();
    EXPECT_EQ(table.fitText, "λ aus der Geraden = " + FixedText(fit->wavelengthNm, 1, ",") + " nm ± " +
                                 FixedText(*fit->wavelengthErrorNm, 1, ",") + " nm");
    EXPECT_EQ(table.fit.title, "Gerade sin α gegen k");
    EXPECT_EQ(table.fit.spoken, "Gerade sin α gegen k durch 3 Punkte: Steigung m = " +
                                    FixedText(fit->sineOnOrder->slope, 5, ",") + " ± " +
                                    FixedText(*fit->sineOnOrder->slopeError, 5, ",") + "; " + table.fitText);
}

// The centre of a point's mark: a 5 × 5 square, or a triangle's box.
DrawingPoint MarkCentre(const Drawing& d) {
    if (d.kind == DrawingKind::FilledRectangle)
        return {d.x + 2.0, d.y + 2.0};
    return {d.points[2].x, d.points[0].y - 2.0};
}

// How far a pixel lies from a line segment's straight line, across it.
double Across(const DrawingPoint& p, const Drawing& line) {
    const DrawingPoint a = line.points.front(), b = line.points.back();
    return std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
}

TEST(FitFigure, DrawsThePointsOnTheirLineAboveTheOrdersAndTheLineFromTheOrigin) {
    // Exact rows, 633 nm behind 7 µm at k = 1, 2, 3 and 633 nm behind 14 µm at k = 1, 4.
    MeasurementLog log;
    for (const int k : {1, 2, 3})
        Record(log, k, 633, 700);
    Record(log, 1, 633, 1400);
    Record(log, 4, 633, 1400);
    for (const int rows : {3, 5}) {
        SCOPED_TRACE(testing::Message() << rows << " rows");
        const std::vector<MeasurementRow> measured(log.rows().begin(), log.rows().begin() + rows);
        const Figure f = FitFigure(measured, *FitWavelength(measured), ",");
        EXPECT_EQ(f.kind, FigureKind::Fit);
        EXPECT_EQ(f.width, FitFigureWidth);
        EXPECT_EQ(f.height, FitFigureHeight);
        std::vector<Drawing> lines, marks;
        std::vector<std::pair<std::string, int>> orderLabels; // text, centre x
        const Drawing* xAxis = nullptr;
        for (const Drawing& d : f.drawings) {
            EXPECT_EQ(d.area, DrawingArea::Figure);
            if (d.kind == DrawingKind::Polyline)
                lines.push_back(d);
            else if (d.kind == DrawingKind::Triangle || (d.kind == DrawingKind::FilledRectangle && d.w == 5))
                marks.push_back(d);
            else if (d.kind == DrawingKind::FilledRectangle && d.h == 1 && d.w > 100)
                xAxis = &d;
        }
        for (const Drawing& d : f.drawings)
            if (d.kind == DrawingKind::Text && xAxis && d.y > xAxis->y)
                orderLabels.push_back({d.text, d.x + d.w / 2});
        ASSERT_TRUE(xAxis);
        ASSERT_EQ(lines.size(), rows == 3 ? 1u : 2u) << "one line per grating constant";
        ASSERT_EQ(marks.size(), static_cast<std::size_t>(rows));
        for (const Drawing& line : lines) {
            EXPECT_EQ(line.points.front(),
                      (DrawingPoint{static_cast<double>(xAxis->x), static_cast<double>(xAxis->y)}))
                << "through the origin";
            EXPECT_LT(line.points.back().y, line.points.front().y) << "rising";
        }
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const MeasurementRow& r = measured[i];
            SCOPED_TRACE(testing::Message() << "row " << i);
            const DrawingPoint centre = MarkCentre(marks[i]);
            EXPECT_EQ(marks[i].kind,
                      r.gratingPosition == 700 ? DrawingKind::FilledRectangle : DrawingKind::Triangle);
            // Over its order's label, on its grating constant's line within a pixel's rounding.
            const auto label = std::find_if(orderLabels.begin(), orderLabels.end(), [&](const auto& l) {
                return l.first == std::to_string(r.order);
            });
            ASSERT_NE(label, orderLabels.end());
            EXPECT_NEAR(centre.x, label->second, 1);
            EXPECT_LE(Across(centre, lines[r.gratingPosition == 700 ? 0 : 1]), 1.0);
            EXPECT_GT(centre.y, 0);
            EXPECT_LT(centre.y, xAxis->y);
        }
        EXPECT_NE(f.spoken.find(FixedText(633, 1, ",")), std::string::npos) << f.spoken;
    }
}

} // namespace
