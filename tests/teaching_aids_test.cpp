// The order marks and the lesson presets, without any window: where the marks sit, and which
// values a preset takes.
#include "model/sampling_grid.h"
#include "session/curve_reading.h"
#include "session/session_internals.h"
#include "session/setting.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

std::set<int> Columns(const std::vector<OrderMark>& marks, int nm = 0) {
    std::set<int> columns;
    for (const OrderMark& m : marks)
        if (nm == 0 || m.wavelengthNm == nm)
            columns.insert(m.column);
    return columns;
}

// The columns the monochromatic curve reaches its principal maxima in: the marked columns of
// the maxima table the curve was drawn with, and the centre. Column 0 is left out on both sides:
// the table also parks an order just past the left edge there.
std::set<int> PeakColumns(Session& session) {
    std::set<int> columns{CenterColumn};
    for (int x = 1; x < SampleCount; ++x)
        if (SessionInternals{session}.Maxima()[x].Marked == 1)
            columns.insert(x);
    return columns;
}

TEST(OrderMarks, SitOnThePrincipalMaximaOfTheCurve) {
    const struct {
        ScrollPositions positions;
        const char* why;
    } cases[] = {
        {{700, 10, 633, 2}, "start values: orders −3…3"},
        {{200, 10, 390, 5}, "g = 2 µm: few, wide orders"},
        {{2000, 10, 740, 100}, "g = 20 µm: many close orders"},
        {{10, 2, 390, 3}, "g below λ: the centre alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Session session{WhitePicture()};
        session.setControls(c.positions, LightSource::Monochromatic, false);
        SessionInternals{session}.DrawMonochromaticCurve();
        const std::vector<OrderMark> marks = SessionInternals::OrderMarks(session);
        std::set<int> columns = Columns(marks);
        columns.erase(0);
        EXPECT_EQ(columns, PeakColumns(session));
        for (const OrderMark& m : marks) {
            // The column mapping of the plot, from the grating equation directly.
            const Extended s =
                m.order * c.positions.wavelength * 1e-9_ext / (c.positions.gratingConstant * 1e-8_ext);
            const Extended angle = Atan2(s, Sqrt(1 - s * s)); // arcsin s
            EXPECT_EQ(m.column, ColumnOfAngle(angle)) << "order " << m.order;
            EXPECT_EQ(m.wavelengthNm, c.positions.wavelength);
        }
    }
}

TEST(OrderMarks, StartValuesByHand) {
    // sin θ₁ = 633 nm / 7 µm = 0.0904, θ₁ = 0.09055 rad, 122.4 columns right of the centre.
    // θ₄ = 0.3700 rad is 500.04 columns out: on the left edge (column 0), past the right one.
    Session session{WhitePicture()};
    const std::vector<OrderMark> marks = SessionInternals::OrderMarks(session);
    ASSERT_EQ(marks.size(), 8u);
    EXPECT_EQ(marks.front().order, -4);
    EXPECT_EQ(marks.front().column, 0);
    EXPECT_EQ(marks[4].order, 0);
    EXPECT_EQ(marks[4].column, 500);
    EXPECT_EQ(marks[5].order, 1);
    EXPECT_EQ(marks[5].column, 622);
    EXPECT_EQ(marks[3].order, -1);
    EXPECT_EQ(marks[3].column, 378);
    EXPECT_EQ(marks.back().order, 3);
}

TEST(OrderMarks, WhiteLightShowsBothEndsAndALampItsStrongestLine) {
    Session session{WhitePicture()};
    session.setControls({}, LightSource::White, false);
    const std::vector<OrderMark> white = SessionInternals::OrderMarks(session);
    EXPECT_EQ(Columns(white, 390), Columns(OrderMarks(7e-6_ext, 390e-9_ext)));
    EXPECT_EQ(Columns(white, 740), Columns(OrderMarks(7e-6_ext, 740e-9_ext)));
    EXPECT_EQ(Columns(white).size(),
              Columns(white, 390).size() + Columns(white, 740).size() - 1); // the centre
    // Helium's strongest line is 587.56 nm (weight 1.0); sodium's is the D line at 589.60 nm.
    session.setControls({}, LightSource::Lamp2, false);
    EXPECT_EQ(SessionInternals::OrderMarks(session).front().wavelengthNm, 588);
    session.setControls({}, LightSource::Lamp6, false);
    EXPECT_EQ(SessionInternals::OrderMarks(session).front().wavelengthNm, 590);
}

// Page Down from the left end visits the principal maxima of the curve whose marks the plot holds
// (the one drawn last: the bar's λ, 390 nm of white light, a lamp's last line) one by one, each
// where its order mark is drawn, the edge columns included; Page Up from the right end visits
// them in reverse.
TEST(CurveReading, PageKeysVisitEveryOrderMarkInTurn) {
    const struct {
        ScrollPositions positions;
        LightSource source;
        const char* why;
    } cases[] = {
        {{108, 10, 390, 2},
         LightSource::Monochromatic,
         "g = 1.08 µm, 390 nm: orders ±1 in columns 1 and 999"},
        {{110, 10, 397, 2}, LightSource::Monochromatic, "g = 1.10 µm, 397 nm: order 1 in column 999"},
        {{111, 10, 401, 2}, LightSource::Monochromatic, "g = 1.11 µm, 401 nm: order 1 in column 999"},
        {{700, 10, 633, 2}, LightSource::Monochromatic, "start values: order −4 in column 0"},
        {{2000, 10, 740, 100}, LightSource::Monochromatic, "g = 20 µm: many close orders"},
        {{10, 2, 390, 3}, LightSource::Monochromatic, "g below λ: the centre alone"},
        {{108, 10, 633, 5}, LightSource::White, "white light: the 390 nm curve, orders ±1 at the edges"},
        {{200, 10, 633, 5}, LightSource::Lamp2, "helium: its last line, 438.79 nm"},
    };
    Session session{WhitePicture()};
    const LineTable& lines = SessionInternals{session}.Lines();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SimulationState s;
        SetParametersFromScrollBars(s, c.positions);
        const Extended lastDrawn =
            c.source == LightSource::Monochromatic ? s.Wavelength
            : c.source == LightSource::White
                ? 390e-9L
                : Extended(lines.at(LampNumber(c.source), lines.lineCount(LampNumber(c.source))).Wavelength);
        std::vector<int> marks;
        for (const OrderMark& m : OrderMarks(s.GratingConstant, lastDrawn))
            marks.push_back(m.column);

        std::vector<int> down, up;
        for (auto x = NextPrincipalMaximum(c.positions, c.source, lines, FirstReadingColumn, true); x;
             x = NextPrincipalMaximum(c.positions, c.source, lines, *x, true))
            down.push_back(*x);
        for (auto x = NextPrincipalMaximum(c.positions, c.source, lines, LastReadingColumn, false); x;
             x = NextPrincipalMaximum(c.positions, c.source, lines, *x, false))
            up.insert(up.begin(), *x);
        std::vector<int> right(marks), left(marks);
        std::erase(right, FirstReadingColumn);
        std::erase(left, LastReadingColumn);
        EXPECT_EQ(down, right);
        EXPECT_EQ(up, left);
    }
}

// The plot row a keyboard reading rests on is that of the highest curve: compared with the
// picture the session draws over white, at the principal maxima of the curve that is highest
// there (white light: the 740 nm curve, whose envelope is the wider; a lamp: its strongest line).
// The anti-aliased line also shades the row above a sample in the lower half of its row, so the
// topmost drawn pixel is the reading's row or the one above.
TEST(CurveReading, TheReadingRestsOnTheHighestCurve) {
    const struct {
        ScrollPositions positions;
        LightSource source;
        const char* why;
    } cases[] = {
        {{700, 10, 633, 2}, LightSource::Monochromatic, "start values"},
        {{700, 10, 633, 5}, LightSource::White, "white light, drawn last the 390 nm curve"},
        {{200, 10, 633, 5}, LightSource::Lamp2, "helium, drawn last its faint 438.79 nm line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Session session{WhitePicture()};
        session.setControls(c.positions, c.source, false);
        if (c.source == LightSource::Monochromatic)
            SessionInternals{session}.DrawMonochromaticCurve();
        else if (c.source == LightSource::White)
            SessionInternals{session}.DrawWhiteCurves();
        else
            SessionInternals{session}.DrawLampCurves(LampNumber(c.source));
        const PlotPicture& picture = session.picture();
        std::set<int> columns =
            Columns(SessionInternals::OrderMarks(session), c.source == LightSource::White ? 740 : 0);
        ASSERT_GE(columns.size(), 3u);
        for (const int x : columns) {
            int topmost = 0;
            while (topmost < PlotHeight && IsWhite(picture.pixel(x, topmost)))
                ++topmost;
            const int row = CurveTopRow(c.positions, c.source, SessionInternals{session}.Lines(), x);
            EXPECT_TRUE(topmost == row || topmost == row - 1)
                << "column " << x << ": reading row " << row << ", topmost drawn row " << topmost;
        }
    }
}

TEST(OrderMarks, ShownOnlyWhenToggled) {
    Session session{WhitePicture()};
    EXPECT_FALSE(session.controls().orders);
    session.commandChosen(Command::Orders);
    EXPECT_TRUE(session.controls().orders);
    session.commandChosen(Command::Orders);
    EXPECT_FALSE(session.controls().orders);
}

TEST(LessonSetting, ValuesBecomePositionsExactlyOrNotAtAll) {
    const struct {
        Parameter p;
        const char* text;
        std::optional<int> position;
        const char* why;
    } cases[] = {
        {Parameter::GratingConstant, "7", 700, "whole micrometres"},
        {Parameter::GratingConstant, "0.29", 29, "no binary fraction in between"},
        {Parameter::GratingConstant, "12,34", 1234, "a decimal comma"},
        {Parameter::GratingConstant, "7.500", 750, "trailing zeros past the step"},
        {Parameter::GratingConstant, "7.005", std::nullopt, "between two steps"},
        {Parameter::GratingConstant, "0.09", std::nullopt, "below the range"},
        {Parameter::GratingConstant, "20.01", std::nullopt, "above the range"},
        {Parameter::SlitWidth, "0.2", 2, "the lower limit"},
        {Parameter::SlitWidth, "1.25", std::nullopt, "between two steps"},
        {Parameter::Wavelength, "633", 633, "nanometres"},
        {Parameter::Wavelength, "633.5", std::nullopt, "whole nanometres only"},
        {Parameter::Wavelength, "741", std::nullopt, "past the red end"},
        {Parameter::SlitCount, "100", 100, "the upper limit"},
        {Parameter::SlitCount, "0", std::nullopt, "no slit"},
        {Parameter::SlitCount, "-3", std::nullopt, "a sign"},
        {Parameter::SlitCount, "", std::nullopt, "nothing"},
        {Parameter::SlitCount, "5x", std::nullopt, "not a number"},
        {Parameter::SlitCount, "1.", 1, "a bare separator"},
        {Parameter::SlitCount, "99999999999", std::nullopt, "far too many digits"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionFromText(c.p, c.text), c.position) << c.why << ": " << c.text;
}

TEST(LessonSetting, SourceNamesAndRanges) {
    for (int i = 0; i < 8; ++i) {
        const auto source = static_cast<LightSource>(i);
        EXPECT_EQ(SourceFromOption(RoleOf(source).option), source);
    }
    EXPECT_EQ(SourceFromOption("hydrogen"), LightSource::Lamp1);
    EXPECT_EQ(SourceFromOption("sodium"), LightSource::Lamp6);
    EXPECT_EQ(SourceFromOption("Mono"), std::nullopt);
    const ValueRange g = AllowedValues(Parameter::GratingConstant);
    EXPECT_EQ(g.minimum + " " + g.maximum + " " + g.step + " " + g.unit, "0.10 20.00 0.01 µm");
    const ValueRange n = AllowedValues(Parameter::SlitCount);
    EXPECT_EQ(n.minimum + " " + n.maximum + " " + n.unit, "1 100 ");
}

} // namespace
