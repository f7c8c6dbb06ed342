// Comparing and resolving two lines and taking the curves away as a table, without a window:
// the Rayleigh verdict at the order under the pointer, the CSV against the session's own curve
// samples, the pinned reference and the second wavelength.
#include "model/grid_samples.h"
#include "model/line_table.h"
#include "session/csv_export.h"
#include "session/line_fit.h"
#include "session/number_text.h"
#include "session/projector.h"
#include "session/resolving_power.h"
#include "session/second_wavelength.h"
#include "session/session_internals.h"
#include "session/setting.h"
#include "tests/overlay_drawings.h"
#include "tests/plot_columns.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

std::unique_ptr<Session> Activated(const ScrollPositions& positions, LightSource source,
                                   std::string separator = ",") {
    // The start draws monochromatic light; another source is then selected as a user would.
    auto session = std::make_unique<Session>(WhitePicture(), std::move(separator));
    session->setControls(positions, LightSource::Monochromatic, false);
    session->FormActivate();
    session->sourceSelected(source);
    return session;
}

TEST(ResolvingPower, TheMercuryYellowPairNeedsTheThirdOrderAtHundredSlits) {
    // Hg 576,96 nm and 579,07 nm: λ̄/Δλ = 578,015 / 2,11 ≈ 273,9.
    const double mean = (576.96 + 579.07) / 2 * 1e-9, g = 7e-6;
    const struct {
        int order, slitCount;
        bool resolved;
    } cases[] = {{2, 100, false}, {3, 100, true}, {3, 91, false}, {3, 92, true}, {1, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "k = " << c.order << ", N = " << c.slitCount);
        auto session = Activated({700, 10, 633, c.slitCount}, LightSource::Lamp3);
        // The pointer on the pair's maximum of that order, on either side.
        for (int side : {1, -1}) {
            const int column = 500 + side * (ColumnOfSine(c.order * mean / g) - 500);
            const std::optional<ResolvingPower> r = session->lab().comparing.resolvingPowerAt(column);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->order, c.order);
            EXPECT_EQ(r->power, c.order * c.slitCount);
            EXPECT_NEAR(static_cast<double>(r->pair.shorter), 576.96e-9, 1e-13);
            EXPECT_NEAR(static_cast<double>(r->pair.longer), 579.07e-9, 1e-13);
            EXPECT_NEAR(static_cast<double>(r->needed), 578.015 / 2.11, 1e-9);
            EXPECT_EQ(r->resolved, c.resolved);
        }
    }
    auto session = Activated({700, 10, 633, 100}, LightSource::Lamp3);
    EXPECT_EQ(session->lab().comparing.resolvingPowerText(ColumnOfSine(2 * mean / g)),
              "2. Ordnung: R = k·N = 200, λ/Δλ = 274 – nicht getrennt");
    EXPECT_EQ(session->lab().comparing.resolvingPowerText(ColumnOfSine(3 * mean / g)),
              "3. Ordnung: R = k·N = 300, λ/Δλ = 274 – getrennt");
}

// In the centre every line of a lamp coincides: the pointer there judges the pair nearest in the
// first order, never the zeroth with R = 0.
TEST(ResolvingPower, ALampInTheCentreIsJudgedFromTheFirstOrder) {
    for (const LightSource lamp : {LightSource::Lamp1, LightSource::Lamp3, LightSource::Lamp6}) {
        auto session = Activated({700, 10, 633, 100}, lamp);
        const std::optional<ResolvingPower> r = session->lab().comparing.resolvingPowerAt(500);
        ASSERT_TRUE(r);
        EXPECT_GE(r->order, 1);
        EXPECT_EQ(session->lab().comparing.resolvingPowerText(500).find("0. Ordnung"), std::string::npos);
    }
}

TEST(ResolvingPower, TheRayleighLimitItselfCountsAsSeparated) {
    // Pairs whose λ̄/Δλ is a whole number, met by R = k·N exactly, each as the pointer finds
    // it on the plot: the limit separates, one slit fewer does not. In metres λ̄/Δλ rounds to
    // either side of the whole number (401/403 nm: 201.000…0005), so only an exact comparison
    // gets the limit right.
    const struct {
        int grating, nanometres, second, slitCount, order;
        bool resolved;
    } cases[] = {
        {700, 401, 403, 67, 3, true},  // λ̄/Δλ = 402 / 2 = 201 = 3 · 67
        {700, 401, 403, 66, 3, false}, // R = 198
        {700, 403, 401, 67, 3, true},  // λ₂ below λ: the same pair
        {700, 599, 601, 100, 3, true}, // 600 / 2 = 300 = 3 · 100 (here the metres round below)
        {2000, 601, 603, 43, 7, true}, // 301 = 7 · 43
        {700, 599, 601, 99, 3, false}, // R = 297
        {2000, 599, 601, 60, 5, true}, // 300 = 5 · 60, at g = 20 µm where the 5th order is on the plot
        {700, 499, 501, 50, 5, true},  // 500 / 2 = 250 = 5 · 50
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.nanometres << "/" << c.second << " nm, N = " << c.slitCount << ", k = " << c.order);
        auto session = Activated({c.grating, 10, c.nanometres, c.slitCount}, LightSource::Monochromatic);
        ASSERT_TRUE(session->secondWavelengthChanged(c.second));
        const double sine = c.order * (c.nanometres + c.second) / 2 * 1e-9 / (c.grating * 1e-8);
        const std::optional<ResolvingPower> r = session->lab().comparing.resolvingPowerAt(ColumnOfSine(sine));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->order, c.order);
        EXPECT_EQ(r->resolved, c.resolved);
    }
    // A lamp's neighbouring lines never meet the limit exactly (no pair's λ̄/Δλ is a whole
    // number): helium's 501,57/504,77 nm needs 157,24, so R = 158 separates and 156 does not.
    const LinePair helium{501.57e-9_ext, 504.77e-9_ext};
    EXPECT_TRUE(ResolvingPowerOf(2, 79, helium).resolved);
    EXPECT_FALSE(ResolvingPowerOf(2, 78, helium).resolved);
}

TEST(ResolvingPower, TheSecondWavelengthMakesThePairOfMonochromaticLight) {
    auto session = Activated({700, 10, 577, 100}, LightSource::Monochromatic);
    const int third = ColumnOfSine(3 * 578e-9 / 7e-6);
    EXPECT_FALSE(session->lab().comparing.resolvingPowerAt(third)) << "one wavelength alone has no pair";
    ASSERT_TRUE(session->secondWavelengthChanged(579));
    const std::optional<ResolvingPower> r = session->lab().comparing.resolvingPowerAt(third);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->order, 3);
    EXPECT_NEAR(static_cast<double>(r->needed), 289, 1e-9); // 578 / 2
    EXPECT_TRUE(r->resolved);
    EXPECT_FALSE(session->lab().comparing.resolvingPowerAt(ColumnOfSine(2 * 578e-9 / 7e-6))->resolved);
    EXPECT_EQ(session->lab().comparing.resolvingPowerAt(500)->power, 0) << "the centre separates nothing";
    EXPECT_FALSE(session->secondWavelengthChanged(389));
    EXPECT_FALSE(session->secondWavelengthChanged(741));
    EXPECT_EQ(session->lab().comparing.secondWavelengthNm(), 579);
    auto white = Activated({700, 10, 577, 100}, LightSource::White);
    white->secondWavelengthChanged(579);
    EXPECT_FALSE(white->lab().comparing.resolvingPowerAt(third)) << "a continuum has no pair";
}

// --- the CSV ---

double Number(std::string text, const std::string& decimal) {
    if (decimal != ".")
        if (const std::size_t at = text.find(decimal); at != std::string::npos)
            text.replace(at, decimal.size(), ".");
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << "not a number: " << text;
    return value;
}

std::vector<std::string> Split(const std::string& line, const std::string& separator) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(separator, start)) != std::string::npos;
         start = at + separator.size())
        cells.push_back(line.substr(start, at - start));
    cells.push_back(line.substr(start));
    return cells;
}

std::vector<std::string> Lines(std::string csv) {
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(csv.substr(0, 3), bom);
    csv.erase(0, 3);
    std::vector<std::string> lines = Split(csv, "\r\n");
    EXPECT_EQ(lines.back(), "") << "the last line ends in CR LF";
    lines.pop_back();
    return lines;
}

// German and English regional settings: the decimal separator and the list separator between cells.
constexpr struct {
    const char* decimal;
    const char* list;
} RegionalSettings[] = {{",", ";"}, {".", ","}};

TEST(CurvesCsv, TheDefaultsGiveAThousandRowsOfThePlotsOwnSamples) {
    for (const auto& locale : RegionalSettings) {
        SCOPED_TRACE(locale.decimal);
        auto session = Activated(ScrollPositions{}, LightSource::Monochromatic, locale.decimal);
        const std::vector<std::string> lines = Lines(session->dataCsv());
        ASSERT_EQ(lines.size(), 2u + 1000u) << "setting, column names, one row per sample";
        const std::string nm = std::string("633");
        EXPECT_NE(lines[0].find("λ = 633 nm"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(std::string("g = 7") + locale.decimal + "00 µm"), std::string::npos)
            << lines[0];
        EXPECT_EQ(Split(lines[1], locale.list), (std::vector<std::string>{"Winkel in Grad", "I/I₀ 633 nm"}));
        ASSERT_EQ(SessionInternals{*session}.drawnCurves().size(), 1u);
        const TracedCurve& curve = SessionInternals{*session}.drawnCurves().front();
        bool finerThanThePicture = false;
        double highest = 0;
        for (int j = 0; j < 1000; ++j) {
            const std::vector<std::string> cells = Split(lines[2 + j], locale.list);
            ASSERT_EQ(cells.size(), 2u) << lines[2 + j];
            const double degrees = Number(cells[0], locale.decimal);
            EXPECT_NEAR(degrees, (-0.36998727 + j * 0.00074) * 180 / Pi, 1e-9);
            // 1 = I₀ = 360 rows above the zero-intensity row 369, read back to the very bit.
            const double relative = Number(cells[1], locale.decimal);
            EXPECT_EQ(relative, (369 - curve.row[j]) / 360) << "sample " << j;
            finerThanThePicture |= std::abs(relative * 1000 - std::round(relative * 1000)) > 1e-6;
            highest = std::max(highest, relative);
        }
        EXPECT_TRUE(finerThanThePicture) << "the values are not rounded to the readout's three decimals";
        // Two slits of b = 1 µm: the central maximum reaches nearly I₀.
        EXPECT_GT(highest, 0.99);
        EXPECT_LE(highest, 1.0);
    }
}

// The traced samples are the curve of the picture: where a sample lies, the picture is dark.
TEST(CurvesCsv, TheTracedSamplesAreWhereTheCurveIsDrawn) {
    auto session = Activated({700, 10, 633, 5}, LightSource::Monochromatic);
    const TracedCurve& curve = SessionInternals{*session}.drawnCurves().front();
    const auto& grid = GridSamples();
    for (std::size_t j = 1; j < grid.size(); ++j) {
        const int x = grid[j].column;
        const int y = static_cast<int>(std::floor(curve.row[j]));
        // Wu's line spreads the point over the two rows around it; the nearer is darker than half.
        const Rgb8 a = session->picture().pixel(x, y), b = session->picture().pixel(x, y + 1);
        EXPECT_LT(std::min(a.r, b.r), 160) << "column " << x << ", row " << curve.row[j];
    }
}

// The measurement table follows the curves as its own block, each number as the session holds it,
// so a spreadsheet recomputes λ = g · sin θ / k from the file to the last bit.
TEST(CurvesCsv, TheMeasurementTableFollowsTheCurvesInFullPrecision) {
    // The block takes the regional separators as the curves do, or a spreadsheet splits one of them wrongly.
    for (const auto& locale : RegionalSettings) {
        SCOPED_TRACE(locale.decimal);
        auto session = Activated(ScrollPositions{}, LightSource::Monochromatic, locale.decimal);
        EXPECT_EQ(Lines(session->dataCsv()).size(), 1002u) << "no block without measurements";
        session->commandChosen(Command::Measuring);
        // The first order on both sides, the second on the right only.
        const auto column = [](int k) { return PeakColumn(7, 633, k); };
        for (const int x : {column(1), 1000 - column(1), column(2)})
            ASSERT_NE(session->measureAt(x), "");
        const std::vector<MeasurementRow>& rows = session->lab().measuring.rows();
        ASSERT_EQ(rows.size(), 2u);
        const std::vector<std::string> lines = Lines(session->dataCsv());
        ASSERT_EQ(lines.size(), 1002u + 1 + 2 + rows.size() + 2 + 4);
        EXPECT_EQ(lines[1002], "");
        EXPECT_EQ(lines[1003], "Messprotokoll");
        EXPECT_EQ(Split(lines[1004], locale.list).size(), 6u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::vector<std::string> cells = Split(lines[1005 + i], locale.list);
            ASSERT_EQ(cells.size(), 6u) << lines[1005 + i];
            EXPECT_EQ(cells[0], std::to_string(rows[i].order));
            EXPECT_EQ(cells[1].empty(), !rows[i].degreesLeft.has_value());
            EXPECT_EQ(Number(cells[3], locale.decimal), rows[i].meanDegrees);
            EXPECT_EQ(Number(cells[4], locale.decimal), rows[i].sine);
            EXPECT_EQ(Number(cells[5], locale.decimal), rows[i].wavelengthNm);
            EXPECT_NEAR(rows[i].wavelengthNm, 633, 2);
        }
        EXPECT_TRUE(Split(lines[1005], locale.list)[1].size() > 0 &&
                    Split(lines[1006], locale.list)[1].empty())
            << "order 1 was measured on both sides, order 2 on the right only";
        const std::vector<std::string> mean = Split(lines[1007], locale.list);
        ASSERT_EQ(mean.size(), 2u);
        EXPECT_EQ(Number(mean[1], locale.decimal), session->lab().measuring.summary()->meanNm);
        EXPECT_EQ(Number(Split(lines[1008], locale.list)[1], locale.decimal),
                  *session->lab().measuring.summary()->spreadNm);
        // The straight line through the origin: its slope m, the slope's standard error, λ = g · m
        // and its error g · s_m, as the protocol holds them.
        const std::optional<WavelengthFit> fit = FitWavelength(rows);
        ASSERT_TRUE(fit && fit->sineOnOrder);
        const auto value = [&](std::size_t line) {
            const std::vector<std::string> cells = Split(lines[line], locale.list);
            EXPECT_EQ(cells.size(), 2u) << lines[line];
            return cells.size() == 2 ? Number(cells[1], locale.decimal) : 0.0;
        };
        EXPECT_EQ(Split(lines[1009], locale.list)[0], "Steigung m der Geraden sin θ gegen k");
        EXPECT_EQ(value(1009), fit->sineOnOrder->slope);
        EXPECT_EQ(value(1010), *fit->sineOnOrder->slopeError);
        EXPECT_EQ(value(1011), fit->wavelengthNm);
        EXPECT_EQ(value(1012), *fit->wavelengthErrorNm);
        EXPECT_DOUBLE_EQ(value(1011), 7000 * value(1009));
        EXPECT_NEAR(value(1011), 633, 2);
    }
}

TEST(CurvesCsv, ALampGivesItsSumAndEachLine) {
    auto session = Activated({700, 10, 633, 5}, LightSource::Lamp3);
    const std::vector<std::string> lines = Lines(session->dataCsv());
    ASSERT_EQ(lines.size(), 1002u);
    EXPECT_NE(lines[0].find("Quecksilber"), std::string::npos);
    const std::vector<std::string> names = Split(lines[1], ";");
    ASSERT_EQ(names.size(), 2u + 7u);
    EXPECT_EQ(names[1], "I/I₀ Summe");
    EXPECT_EQ(names[2], "I/I₀ 579,07 nm");
    EXPECT_EQ(names[8], "I/I₀ 404,66 nm");
    for (int j = 0; j < 1000; ++j) {
        const std::vector<std::string> cells = Split(lines[2 + j], ";");
        double sum = 0;
        for (std::size_t i = 2; i < cells.size(); ++i) {
            const double relative = Number(cells[i], ",");
            EXPECT_EQ(relative, (369 - SessionInternals{*session}.drawnCurves()[i - 2].row[j]) / 360);
            sum += relative;
        }
        EXPECT_NEAR(Number(cells[1], ","), sum, 1e-12);
    }
}

TEST(CurvesCsv, WhiteLightGivesBothEndsAndTheSettingIsQuotedWhereItMustBe) {
    auto session = Activated({700, 10, 633, 5}, LightSource::White, ".");
    const std::vector<std::string> lines = Lines(session->dataCsv());
    EXPECT_EQ(Split(lines[1], ","),
              (std::vector<std::string>{"Winkel in Grad", "I/I₀ 740 nm", "I/I₀ 390 nm"}));
    // "weißes Licht, 390 nm bis 740 nm" holds the list separator: one quoted cell.
    EXPECT_NE(lines[0].find("\"weißes Licht, 390 nm bis 740 nm\""), std::string::npos) << lines[0];
    EXPECT_EQ(CsvLine({"a\"b", "c"}, ";"), "\"a\"\"b\";c\r\n");
}

TEST(FullPrecisionText, ReadsBackToTheSameDouble) {
    for (double v : {0.1, 1.0 / 3, 2.0 / 360, 1e-7 / 3, 123.456789012345678, -21.19878359})
        for (const char* separator : {",", "."})
            EXPECT_EQ(Number(FullPrecisionText(v, separator), separator), v) << v;
}

// --- the pinned reference and the second wavelength ---

TEST(PinnedCurves, StayWhileTheBarsMoveAndLeaveThePictureAlone) {
    auto session = Activated({700, 10, 633, 2}, LightSource::Monochromatic);
    const PlotPicture before = session->picture();
    const TracedCurve twoSlits = SessionInternals{*session}.drawnCurves().front();
    session->commandChosen(Command::Pin);
    EXPECT_TRUE(session->lab().comparing.curvesPinned());
    EXPECT_TRUE(session->picture() == before);
    session->positionChanged(Parameter::SlitCount, 10);
    session->scrollEnded(Parameter::SlitCount);
    EXPECT_NE(SessionInternals{*session}.drawnCurves().front().row, twoSlits.row) << "the curve moved on";
    const std::vector<Drawing> drawings = LinesOf(session->overlay().plot, LineStyle::Smooth);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(drawings[0].colour, ReferenceGrey);
    EXPECT_EQ(drawings[0].width, 1);
    ASSERT_EQ(drawings[0].points.size(), 1000u);
    for (std::size_t j = 0; j < 1000; ++j)
        EXPECT_EQ(drawings[0].points[j].y, twoSlits.row[j] + 0.5) << j;
    session->commandChosen(Command::Pin);
    EXPECT_FALSE(session->lab().comparing.curvesPinned());
    EXPECT_TRUE(LinesOf(session->overlay().plot, LineStyle::Smooth).empty());
}

// The single-slit curve is a guide drawn with the curve, not a curve of the setting: pinning keeps
// the N-slit curve alone.
TEST(PinnedCurves, LeaveTheSingleSlitCurveOut) {
    auto session = Activated({700, 10, 633, 2}, LightSource::Monochromatic);
    session->singleSlitToggled(true);
    ASSERT_EQ(SessionInternals{*session}.drawnCurves().size(), 2u);
    session->commandChosen(Command::Pin);
    EXPECT_EQ(LinesOf(session->overlay().plot, LineStyle::Smooth).size(), 1u);
}

TEST(SecondWavelength, DrawsItsCurveBesideTheMainOneAndTheStripShowsBoth) {
    auto one = Activated({700, 10, 500, 5}, LightSource::Monochromatic);
    auto two = Activated({700, 10, 500, 5}, LightSource::Monochromatic);
    ASSERT_TRUE(two->secondWavelengthChanged(650));
    EXPECT_TRUE(two->picture() == one->picture()) << "the λ₂ curve lies over the picture, not in it";
    ASSERT_TRUE(two->lab().comparing.secondLine());
    // λ₂ alone, as the main curve would draw it.
    auto alone = Activated({700, 10, 650, 5}, LightSource::Monochromatic);
    EXPECT_EQ(two->lab().comparing.secondLine()->curve.row,
              SessionInternals{*alone}.drawnCurves().front().row);
    const std::vector<Drawing> drawings = LinesOf(two->overlay().plot, LineStyle::Smooth);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(drawings[0].colour, SecondWavelengthColour);
    // The first-order maxima of both lines are bright in the strip; each alone has only its own.
    const int green = ColumnOfSine(500e-9 / 7e-6), red = ColumnOfSine(650e-9 / 7e-6);
    const auto brightness = [](const Session& s, int x) {
        const TScreenColor& c = s.strip().colors[static_cast<std::size_t>(x)];
        return c.R + c.G + c.B;
    };
    EXPECT_GT(brightness(*two, green), 100);
    EXPECT_GT(brightness(*two, red), 100);
    EXPECT_LT(brightness(*one, red), brightness(*two, red) / 4);
    EXPECT_LT(brightness(*alone, green), brightness(*two, green) / 4);
    two->secondWavelengthChanged(std::nullopt);
    EXPECT_TRUE(LinesOf(two->overlay().plot, LineStyle::Smooth).empty());
    for (int x = 1; x <= 1000; ++x)
        EXPECT_EQ(brightness(*two, x), brightness(*one, x)) << "the strip of λ alone again, column " << x;
}

// Where the two lines overlap their light adds, not their compressed components c = (k·I)^0.6:
// c = (c₁^(1/0.6) + c₂^(1/0.6))^0.6, rounded and held at 255.
TEST(SecondWavelength, OverlappingLinesAddTheirLight) {
    ScreenColors first{}, second{};
    first[7] = {100, 27, 0};
    second[7] = {100, 64, 50};
    first[8] = {200, 0, 0};
    second[8] = {200, 0, 0};
    const ScreenColors both = BothLines(first, second);
    // 2^0.6 · 100 = 151,57; 27 and 64 are 3³ and 4³, so (243 + 1024)^0.6 = 1267^0.6 = 72,72;
    // one line alone keeps its colour.
    EXPECT_EQ(both[7].R, 152);
    EXPECT_EQ(both[7].G, 73);
    EXPECT_EQ(both[7].B, 50);
    EXPECT_EQ(both[8].R, 255) << "2^0.6 · 200 = 303 is held at 255";
    EXPECT_EQ(both[0].R, 0);
}

TEST(Projector, DrawsEveryCurveAgainAtThreePixelsOverThePicture) {
    auto normal = Activated({700, 10, 633, 5}, LightSource::White);
    auto projected = Activated({700, 10, 633, 5}, LightSource::White);
    projected->commandChosen(Command::Projector);
    projected->Button5Click();
    EXPECT_TRUE(projected->picture() == normal->picture());
    EXPECT_TRUE(LinesOf(normal->overlay().plot, LineStyle::Smooth).empty());
    const std::vector<Drawing> drawings = LinesOf(projected->overlay().plot, LineStyle::Smooth);
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[0].width, 3);
    EXPECT_EQ(drawings[0].colour, (Rgb8{173, 0, 0})) << "740 nm as the white-light curves draw it";
    EXPECT_EQ(drawings[1].colour, (Rgb8{92, 0, 111})) << "390 nm";
}

// Each grown control keeps the pixel that holds it: the summary box its right edge (column 992
// of the plot, inside the plot's 1000), the angle readout its bottom right corner, the
// intensity readout its middle column 500 (pixels 484…516), the parameter readouts their top
// left beside the bars. Sizes grow by 1,5 rounded half up; offsets inside the summary box by
// 1,5 cut to whole pixels. Width and height 0 (sized to the text) stay 0.
TEST(Projector, ReadoutsAndTheSummaryBoxGrowAboutTheCornerThatHoldsThem) {
    struct Case {
        const char* name;
        const char* parent;
        LayoutRect shown, grown;
    };
    const Case cases[] = {
        {"Panel4", "Panel1", {904, 6, 89, 117}, {859, 6, 134, 176}},
        // The angle readout grows about its bottom right but keeps right of the axis caption,
        // which ends in column 942.
        {"Edit5", "Panel1", {952, 384, 33, 19}, {944, 374, 50, 29}},
        {"Edit6", "Panel1", {484, 2, 33, 16}, {476, 2, 50, 24}},
        {"Edit6", "Panel1", {484, 2, 34, 16}, {475, 2, 51, 24}},
        {"Edit1", "Panel3", {272, 26, 41, 22}, {272, 26, 62, 33}},
        {"Label14", "Panel4", {60, 25, 0, 0}, {90, 37, 0, 0}},
        {"Label11", "Panel4", {20, 76, 47, 15}, {30, 114, 71, 23}},
    };
    for (const Case& c : cases) {
        const std::optional<LayoutRect> r = ProjectorGeometry(c.name, c.parent, c.shown);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ((std::vector{r->x, r->y, r->width, r->height}),
                  (std::vector{c.grown.x, c.grown.y, c.grown.width, c.grown.height}))
            << c.name;
    }
    for (const char* untouched : {"PaintBox1", "Panel1", "Label1", "ScrollBar1", "Button1"})
        EXPECT_FALSE(ProjectorGeometry(untouched, LayoutOf(untouched).parent, LayoutOf(untouched).geometry))
            << untouched;
    EXPECT_EQ(ProjectorFontPixels(Pt8Pixels), 17);
    EXPECT_EQ(ProjectorFontPixels(Pt10Pixels), 20);
    EXPECT_EQ(ProjectorFontPixels(Symbol12Pixels), 24);
}

TEST(LabPreset, TheAddressAndTheCommandLineGiveTheSecondWavelengthAndTheProjector) {
    const AddressSetting given = SettingFromQuery("?wavelength2=579&projector=1&slits=100");
    EXPECT_TRUE(given.refused.empty());
    EXPECT_EQ(given.setting.secondWavelength, 579);
    EXPECT_TRUE(given.setting.projector);
    const AddressSetting refused = SettingFromQuery("wavelength2=800&projector=vielleicht");
    EXPECT_EQ(refused.refused, (std::vector<std::string>{"wavelength2=800", "projector=vielleicht"}));
    EXPECT_FALSE(refused.setting.secondWavelength);
    EXPECT_FALSE(refused.setting.projector);
    auto session = Activated({700, 10, 577, 2}, LightSource::Monochromatic);
    session->applySetting(given.setting);
    EXPECT_EQ(session->lab().comparing.secondWavelengthNm(), 579);
    EXPECT_TRUE(session->lab().projector.on());
    EXPECT_EQ(session->controls().position(Parameter::SlitCount), 100);
    ASSERT_TRUE(session->lab().comparing.secondLine());
    // λ₂'s curve is that of the bars' setting after the preset, N = 100.
    auto alone = Activated({700, 10, 579, 100}, LightSource::Monochromatic);
    EXPECT_EQ(session->lab().comparing.secondLine()->curve.row,
              SessionInternals{*alone}.drawnCurves().front().row);
}

} // namespace
