// The phasor diagram: its resultant is the curve the plot draws, from the same phases; the chain
// drawn closes on the resultant; the panel opens, answers a tap and closes through the session.
#include "model/line_table.h"
#include "session/curve_reading.h"
#include "session/phasor_diagram.h"
#include "session/session.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Checks the phasor diagram at three levels. PhasorDiagramAt is compared with the plotted curve's
// intensity over several sources and slit counts, PhasorChain must end where the resultant does,
// and PhasorFigure must stay inside its panel and speak in the user's number format. The panel
// tests then go through a Session: a command opens the figure, the reading position or pointer
// chooses its column, and figure input toggles arcs or closes it. Tolerances on sums of pointers
// grow with the number of slits.
LineTable Lamps() {
    LineTable lines;
    InitLineTable(lines);
    return lines;
}

// One setting to run the diagram checks under; the name only serves to identify a failure.
struct Case {
    const char* name;
    ScrollPositions positions;
    LightSource source;
};

// Positions are grating, slit width, wavelength and slit count. The cases go from a single slit,
// where there is nothing to interfere with, to a hundred, and include a lamp and white light,
// where the diagram has to settle on one wavelength.
const Case Cases[] = {
    {"defaults", {}, LightSource::Monochromatic},
    {"five slits", {700, 10, 633, 5}, LightSource::Monochromatic},
    {"hundred wide slits", {2000, 200, 390, 100}, LightSource::Monochromatic},
    {"one slit", {700, 60, 500, 1}, LightSource::Monochromatic},
    {"mercury", {700, 10, 633, 10}, LightSource::Lamp3},
    {"white", {300, 20, 633, 3}, LightSource::White},
};

// Steps of 7 columns sample the whole plot, 0 to 994, without testing each column. Dividing by N²
// makes the result independent of the slit count: five aligned pointers of length a give (5a)² /
// 25 = a².
TEST(PhasorDiagram, ResultantSquaredOverNSquaredIsTheCurvesIntensity) {
    const LineTable lines = Lamps();
    for (const Case& c : Cases)
        for (int column = 0; column < 1000; column += 7) {
            const PhasorDiagram d = PhasorDiagramAt(c.positions, c.source, lines, column);
            EXPECT_NEAR(d.intensityFromPhasors, d.intensityOfCurve, 1e-9) << c.name << " column " << column;
            // The resultant's direction is the chain's symmetry axis: it lies along the real axis.
            EXPECT_NEAR(d.resultant.imag(), 0, 1e-9 * c.positions.slitCount) << c.name;
        }
}

// The chain is a list of points, one start plus the steps of each slit: 1 for a chord, 12 for an
// arc. Five slits therefore give 6 points with chords and 61 with arcs, and both must end on the
// same resultant.
TEST(PhasorDiagram, TheChainEndsOnTheResultantWithChordsOrArcs) {
    const LineTable lines = Lamps();
    for (const Case& c : Cases)
        for (int column : {3, 250, 517, 840})
            for (bool arcs : {false, true}) {
                const PhasorDiagram d = PhasorDiagramAt(c.positions, c.source, lines, column);
                const auto chain = PhasorChain(d, arcs);
                EXPECT_EQ(chain.size(), 1 + static_cast<std::size_t>(d.slits) * (arcs ? 12 : 1)) << c.name;
                EXPECT_NEAR(std::abs(chain.back() - d.resultant), 0, 1e-9 * d.slits)
                    << c.name << " arcs " << arcs;
            }
}

TEST(PhasorDiagram, AtAPrincipalMaximumThePointersLineUp) {
    const LineTable lines = Lamps();
    const ScrollPositions five{700, 10, 633, 5};
    const int first =
        *NextPrincipalMaximum(five, LightSource::Monochromatic, lines, CenterReadingColumn, true);
    // At a principal maximum neighbouring slits differ by a whole turn, so the pointers share one
    // direction and their lengths simply add.
    const PhasorDiagram d = PhasorDiagramAt(five, LightSource::Monochromatic, lines, first);
    // δ is a whole turn up to the column's width: sin θ moves by about 1/1351 per column.
    const double perColumnDegrees = 360 * 7e-6 / 633e-9 / 1351.35;
    // The true peak usually lies between two columns, so δ may come out just above 0° or just
    // below 360°; the smaller distance to a whole turn is what counts. One column is worth about
    // 360 · 11.06 / 1351 = 2.9°.
    EXPECT_LT(std::min(d.deltaDegrees, 360 - d.deltaDegrees), perColumnDegrees);
    EXPECT_NEAR(std::abs(d.resultant), 5 * std::abs(d.slitAmplitude), 0.05 * 5);
    // Half way to the next maximum the five pointers nearly close into a pentagon.
    const PhasorDiagram between = PhasorDiagramAt(five, LightSource::Monochromatic, lines, (first + 500) / 2);
    // Half way to the centre δ is near 180°, so four of the five pointers cancel in pairs and
    // roughly one slit's amplitude remains.
    EXPECT_LT(std::abs(between.resultant), 1.0);
}

// Puts the reading on the first order of each sufficiently isolated line and expects the diagram
// to pick that line's wavelength. With a hundred slits the maxima are narrow, so other lines
// contribute little there.
TEST(PhasorDiagram, ALampShowsItsLineThatIsBrightestThere) {
    const LineTable lines = Lamps();
    const ScrollPositions positions{700, 10, 633, 100};
    const int lamp = LampNumber(LightSource::Lamp3);
    for (int j = 1; j <= lines.lineCount(lamp); ++j) {
        const double metres = lines.at(lamp, j).Wavelength;
        // Lines a few nanometres apart share their first order's column; the stronger one shows.
        bool alone = true;
        // The line itself is exempt, as its distance of zero would otherwise rule it out. The 5 nm
        // limit is about one column in first order: 7000 nm / 1351 is roughly 5.2 nm.
        for (int other = 1; other <= lines.lineCount(lamp); ++other)
            alone &= other == j || std::abs(lines.at(lamp, other).Wavelength - metres) > 5e-9;
        if (!alone)
            continue;
        // Its first order's column, where its own curve peaks and the other lines' do not.
        const int column = ColumnOfAngle(Extended(std::asin(metres / 7e-6)));
        const PhasorDiagram d = PhasorDiagramAt(positions, LightSource::Lamp3, lines, column);
        EXPECT_DOUBLE_EQ(d.metres, metres) << "line " << j;
        EXPECT_EQ(d.lamp, lamp);
    }
}

TEST(PhasorDiagram, TheFigureSpeaksWhatItShowsInTheUsersNumbers) {
    const LineTable lines = Lamps();
    const PhasorDiagram d = PhasorDiagramAt({700, 10, 633, 10}, LightSource::Monochromatic, lines, 520);
    // False asks for chords instead of arcs; the comma is the separator that the spoken text must
    // use.
    const Figure f = PhasorFigure(d, false, ",");
    EXPECT_EQ(f.title, "Zeigerdiagramm");
    const std::string n = "10 Zeiger, Phasendifferenz ";
    ASSERT_NE(f.spoken.find(n), std::string::npos) << f.spoken;
    EXPECT_NE(f.spoken.find("Resultierende "), std::string::npos);
    EXPECT_NE(f.spoken.find(" von 10"), std::string::npos);
    // Searches the whole sentence, so it must not contain a full stop as punctuation either.
    EXPECT_EQ(f.spoken.find('.'), std::string::npos) << "decimal commas only: " << f.spoken;
    // Everything inside the panel.
    for (const Drawing& drawing : f.drawings) {
        EXPECT_EQ(drawing.area, DrawingArea::Figure);
        for (const DrawingPoint& p : drawing.points) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, f.width);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, f.height);
        }
    }
}

// Walks one panel through its life in a session. The order matters: each step compares the figure
// with the one left by the step before.
TEST(PhasorPanel, OpensByCommandFollowsTheReadingTogglesArcsAndCloses) {
    Session s(WhitePicture());
    s.FormActivate();
    EXPECT_TRUE(s.figures().empty());
    EXPECT_EQ(s.commandChosen(Command::Phasors).spoken, "Zeigerdiagramm: ein");
    ASSERT_EQ(s.figures().size(), 1u);
    // Kept as a copy, because the next key press changes what the session returns.
    const Figure centre = s.figures().front();
    s.readingKey(ReadingArea::Plot, ReadingKey::PageDown);
    const Figure atMaximum = s.figures().front();
    EXPECT_NE(atMaximum.spoken, centre.spoken);
    s.Image1MouseMove(250, 100);
    EXPECT_NE(s.figures().front().spoken, atMaximum.spoken) << "the pointer's column too";
    // Counted at the column where the tap follows, so a different number afterwards can only come
    // from switching to arcs.
    const std::size_t chords = s.figures().front().drawings.size();
    EXPECT_NE(s.figureInput(FigureKind::Phasors, {FigurePhase::Up, 10, 10}), "");
    EXPECT_TRUE(s.lab().phasors.arcs());
    EXPECT_NE(s.figures().front().drawings.size(), chords);
    // Enter does the same as a tap, so this second toggle returns to chords.
    s.figureInput(FigureKind::Phasors, {FigurePhase::Key, 0, 0, FigureKey::Enter});
    EXPECT_FALSE(s.lab().phasors.arcs());
    s.figureInput(FigureKind::Phasors, {FigurePhase::Close});
    EXPECT_TRUE(s.figures().empty());
    // Closing from inside the figure must also clear the command's check mark, or menu and panel
    // would disagree.
    EXPECT_FALSE(s.commandState(Command::Phasors).checked);
}

// While the lamp is unknown, neither its name nor a wavelength may appear, since either would give
// the answer away.
TEST(PhasorPanel, NeverTellsTheHiddenLampsLine) {
    Session s(WhitePicture());
    s.FormActivate();
    s.unknownLampChosen(7);
    s.commandChosen(Command::Phasors);
    // The test asks the controls which lamp is really lit, so it knows the name that has to stay
    // hidden.
    const int lamp = LampNumber(s.controls().source);
    for (int column : {100, 300, 700}) {
        s.Image1MouseMove(column, 100);
        const Figure f = s.figures().front();
        // Joins the spoken text with the drawn labels, so that a leak in either is found.
        std::string all = f.spoken;
        for (const Drawing& d : f.drawings)
            all += "\n" + d.text;
        EXPECT_EQ(all.find(LampName(lamp)), std::string::npos) << all;
        EXPECT_EQ(all.find(" nm"), std::string::npos) << "no wavelength: " << all;
        EXPECT_NE(all.find("unbekannten Lampe"), std::string::npos) << all;
    }
    // Revealing must bring the name out, which also shows that the searches above were looking for
    // text the figure really uses.
    s.commandChosen(Command::Reveal);
    EXPECT_NE(s.figures().front().spoken.find(LampName(lamp)), std::string::npos) << "named once revealed";
}

} // namespace
