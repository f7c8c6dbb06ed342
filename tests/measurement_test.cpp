// Measuring a wavelength from the principal maxima: where a click snaps to, what the table
// computes from the angles, and where the marks are drawn. Without any window.
#include "model/maxima_table.h"
#include "model/sampling_grid.h"
#include "session/measurement.h"
#include "session/number_text.h"
#include "session/readout_text.h"
#include "session/session.h"
#include "tests/overlay_drawings.h"
#include "tests/plot_columns.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Pins down how a click on the plot becomes a wavelength. Some tests call SnapToMaximum directly
// with scroll bar positions, a source and the lamp lines; others feed hand-made maxima to
// MeasurementLog and read back its rows, summary and texts; the session tests drive the whole
// chain by commands and clicks, then look at the rows and at the marks in the overlay. A session
// has to be activated and switched to Measuring before a click counts. Grating positions are
// hundredths of a micrometre, so 700 means 7 µm, and the plot's centre is column 500.
LineTable Lamps() {
    LineTable lines;
    InitLineTable(lines);
    return lines;
}

// Checks the snap against the marks MarkPrincipalMaxima sets from a state built out of the same
// scroll bar positions, so both routes must agree on the column. The 7 µm and 633 nm given to
// PeakColumn have to match the default positions; changing those defaults means changing these
// numbers too.
TEST(Measuring, SnapsToTheColumnsTheMaximaTableMarks) {
    const ScrollPositions start;
    const LineTable lines = Lamps();
    SimulationState s;
    SetParametersFromScrollBars(s, start);
    MaximaTable table;
    MarkPrincipalMaxima(table, s);
    for (int k = 1; k <= 3; ++k)
        for (const Side side : {Side::Left, Side::Right}) {
            const int right = PeakColumn(7, 633, k);
            // The plot is symmetric about column 500, so the left maximum is the mirror image: a
            // first order at 622 on the right has its partner at 1000 - 622 = 378.
            const int column = side == Side::Right ? right : 1000 - right;
            SCOPED_TRACE(testing::Message() << "order " << k << (side == Side::Left ? " left" : " right"));
            EXPECT_EQ(table[static_cast<std::size_t>(column)].Marked, 1);
            // A click a few columns beside the maximum, on either side of it.
            for (const int offset : {-4, 0, 3}) {
                const std::optional<SnappedMaximum> m =
                    SnapToMaximum(start, LightSource::Monochromatic, lines, column + offset);
                ASSERT_TRUE(m);
                EXPECT_EQ(m->order, k);
                EXPECT_EQ(m->side, side);
                EXPECT_EQ(m->column, column);
                // The plot's own column angle: what the pointer readout shows there.
                EXPECT_EQ(FixedText(m->degrees, 2, ","), AngleReadoutText(column, ","));
            }
        }
    // Column 505 is next to the central maximum. Its order 0 cannot give a wavelength, since g sin
    // θ / k would divide by zero.
    EXPECT_FALSE(SnapToMaximum(start, LightSource::Monochromatic, lines, 505)) << "the centre has no order";
}

TEST(Measuring, FindsEachLampLineAndTheEdgesOfWhiteLight) {
    const LineTable lines = Lamps();
    const struct {
        LightSource source;
        double lambdaNm;
        int k;
    } cases[] = {
        {LightSource::Lamp3, 546.07, 1}, // the green mercury line
        {LightSource::Lamp3, 435.84, 2}, // the blue one, second order
        {LightSource::Lamp1, 656.28, 1}, // Hα
        {LightSource::White, 740, 1},    // the red end of the first-order spectrum
        {LightSource::White, 390, 2},    // the violet end of the second
    };
    // The 633 nm here belongs to monochromatic light; the wavelengths expected below come from the
    // chosen source instead.
    const ScrollPositions positions{1000, 10, 633, 10}; // g = 10 µm
    for (const auto& c : cases) {
        const int column = PeakColumn(10, c.lambdaNm, c.k);
        SCOPED_TRACE(testing::Message() << c.lambdaNm << " nm, order " << c.k);
        const std::optional<SnappedMaximum> m = SnapToMaximum(positions, c.source, lines, column);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->column, column);
        EXPECT_EQ(m->order, c.k);
        // The snap reports metres while the cases are in nanometres; 1e-15 m is a millionth of a
        // nanometre, so a neighbouring line cannot pass for the right one.
        EXPECT_NEAR(m->curveWavelength, c.lambdaNm * 1e-9, 1e-15);
    }
}

// Clicks the left and right maximum of three orders, each slightly off its peak, and recomputes
// every row from its two angles. Six clicks must give three rows, because both sides of an order
// are averaged into one.
TEST(Measuring, TheOrdersOneToThreeGiveTheWavelengthWithinTheGrid) {
    Session session{WhitePicture()};
    session.FormActivate();
    EXPECT_EQ(session.measureAt(PeakColumn(7, 633, 1)), "") << "nothing is measured while measuring is off";
    session.commandChosen(Command::Measuring);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NE(session.measureAt(1000 - PeakColumn(7, 633, k) + 2), "");
        EXPECT_NE(session.measureAt(PeakColumn(7, 633, k) - 1), "");
    }
    const std::vector<MeasurementRow>& rows = session.lab().measuring.rows();
    ASSERT_EQ(rows.size(), 3u);
    double bound = 0;
    for (const MeasurementRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "order " << r.order);
        // Both sides must be present before they are dereferenced for the mean.
        ASSERT_TRUE(r.degreesLeft && r.degreesRight);
        EXPECT_DOUBLE_EQ(r.meanDegrees, (*r.degreesLeft + *r.degreesRight) / 2);
        EXPECT_DOUBLE_EQ(r.sine, std::sin(r.meanDegrees * std::numbers::pi / 180));
        // The grating equation with g = 7 µm = 7000 nm, solved for λ = g sin θ / k.
        EXPECT_DOUBLE_EQ(r.wavelengthNm, 7000 * r.sine / r.order);
        EXPECT_NEAR(r.wavelengthNm, 633, HalfColumnError(7, 633, r.order));
        // The mean of the rows cannot be further from 633 nm than the worst single row may be, so
        // the largest row tolerance also bounds the summary.
        bound = std::max(bound, HalfColumnError(7, 633, r.order));
    }
    const std::optional<MeasurementSummary> summary = session.lab().measuring.summary();
    ASSERT_TRUE(summary);
    EXPECT_NEAR(summary->meanNm, 633, bound);
}

// Feeds the log directly, without a plot. A row is identified by order, curve wavelength and
// grating position together; the side only chooses which angle of that row is filled or replaced.
TEST(MeasurementLog, ReplacesASideKeepsRowsApartAndSummarises) {
    MeasurementLog log;
    const double red = 633e-9, green = 546e-9;
    log.record({1, Side::Right, 622, 5.17, red}, 700);
    log.record({1, Side::Left, 378, 5.17, red}, 700);
    EXPECT_EQ(log.rows().size(), 1u) << "both sides of one order share a row";
    log.record({1, Side::Right, 623, 5.2, red}, 700);
    EXPECT_EQ(*log.rows()[0].degreesRight, 5.2) << "a new click on a side corrects it";
    EXPECT_DOUBLE_EQ(log.rows()[0].meanDegrees, (5.17 + 5.2) / 2);
    // Same order and side as the first row, yet the different curve wavelength must open a new row
    // rather than overwrite the red one.
    log.record({1, Side::Right, 600, 4.5, green}, 700); // another line
    log.record({1, Side::Right, 560, 2.5, red}, 1400);  // another grating
    ASSERT_EQ(log.rows().size(), 3u);
    EXPECT_FALSE(log.rows()[1].degreesLeft);
    EXPECT_DOUBLE_EQ(log.rows()[1].meanDegrees, 4.5) << "one side alone is its own mean";
    // Position 1400 is 14 µm, hence 14000 nm: 14000 · sin 2.5° is about 610.7 nm. Each row has to
    // keep the grating it was measured with.
    EXPECT_DOUBLE_EQ(log.rows()[2].wavelengthNm, 14000 * std::sin(2.5 * std::numbers::pi / 180));
    ASSERT_TRUE(log.summary());
    // Three rows of 630, 633 and 636 nm: the mean 633 nm, the sample standard deviation
    // √((3² + 0 + 3²) / 2) = 3 nm.
    MeasurementLog three;
    // Runs the grating equation backwards to get angles that yield the chosen wavelengths: for k =
    // 1, asin(630 / 7000) is about 5.16°, which the log must turn back into 630 nm.
    for (const int k : {1, 2, 3}) {
        const double nm = 627 + 3 * k;
        three.record({k, Side::Right, 600, std::asin(k * nm / 7000) * 180 / std::numbers::pi, nm * 1e-9},
                     700);
    }
    ASSERT_TRUE(three.summary());
    EXPECT_NEAR(three.summary()->meanNm, 633, 1e-9);
    EXPECT_NEAR(*three.summary()->spreadNm, 3, 1e-9);
    // Rows are erased by index and the later ones move up, so the 1400 row goes from index 2 to
    // index 1.
    log.erase(1);
    ASSERT_EQ(log.rows().size(), 2u);
    EXPECT_EQ(log.rows()[1].gratingPosition, 1400);
    log.erase(5); // no such row
    EXPECT_EQ(log.rows().size(), 2u);
    log.erase(0);
    // A sample standard deviation divides by n - 1, which is zero for a single row, so the spread
    // stays empty while the mean still exists.
    EXPECT_FALSE(log.summary()->spreadNm) << "one row has no spread";
    log.clear();
    EXPECT_FALSE(log.summary());
}

// The same maximum as a spoken sentence and as a table row. For 10.43° in second order, 7000 · sin
// 10.43° / 2 gives about 633.6 nm, written with the separator passed in.
TEST(Measuring, SpeaksAndTabulatesWithTheUsersSeparator) {
    const SnappedMaximum m{2, Side::Right, 746, 10.43, 633e-9};
    const double lambda = 7000 * std::sin(10.43 * std::numbers::pi / 180) / 2;
    EXPECT_EQ(SnappedText(m, 700, ","),
              "2. Ordnung rechts, 10,43 Grad, λ = " + FixedText(lambda, 1, ",") + " nm");
    // The 28 characters end at the comma after "Grad", so the comparison covers side, angle and
    // decimal point but not the wavelength.
    EXPECT_EQ(SnappedText({1, Side::Left, 378, 5.17, 633e-9}, 700, ".").substr(0, 28),
              "1. Ordnung links, 5.17 Grad,");
    MeasurementLog log;
    log.record(m, 700);
    log.record({2, Side::Left, 254, 10.43, 633e-9}, 700);
    const MeasurementTable table = MeasurementTableTexts(log, ",");
    ASSERT_EQ(table.cells.size(), 1u);
    ASSERT_EQ(table.cells[0].size(), table.headings.size());
    EXPECT_EQ(table.cells[0][0], "2");
    EXPECT_EQ(table.cells[0][1], "10,43");
    EXPECT_EQ(table.cells[0][2], "10,43");
    EXPECT_EQ(table.cells[0][5], FixedText(lambda, 1, ","));
    // With one row there is no spread, so the summary line ends after the mean.
    EXPECT_EQ(table.summary, "Mittelwert λ = " + FixedText(lambda, 1, ",") + " nm");
}

TEST(Measuring, MarksTheMaximaOfTheSettingShownOnly) {
    Session session{WhitePicture()};
    session.FormActivate();
    session.commandChosen(Command::Measuring);
    const int first = PeakColumn(7, 633, 1);
    session.measureAt(first);
    session.measureAt(1000 - first);
    // Reads the overlay anew at every call, so each check sees the marks after the latest change
    // of the session.
    const auto marks = [&] { return LinesOf(session.overlay().plot, LineStyle::Crisp); };
    std::vector<int> columns;
    for (const Drawing& d : marks())
        columns.push_back(ColumnOf(d));
    EXPECT_EQ(columns, (std::vector<int>{1000 - first, first})) << "left, then right";
    session.positionChanged(Parameter::GratingConstant, 800);
    EXPECT_TRUE(marks().empty()) << "another grating: the marks would lie";
    EXPECT_EQ(session.lab().measuring.rows().size(), 1u) << "the table keeps them";
    // Going back to the old grating brings both marks back without a new click: they are drawn
    // from the stored rows, which the change of setting did not touch.
    session.positionChanged(Parameter::GratingConstant, 700);
    EXPECT_EQ(marks().size(), 2u);
    session.positionChanged(Parameter::Wavelength, 500);
    EXPECT_TRUE(marks().empty()) << "that curve is no longer drawn";
}

} // namespace
