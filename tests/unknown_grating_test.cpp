// The unknown grating without any window: the collection it is chosen from, which grating a seed
// chooses, its g hidden until "Auflösen", and the measurement table solving for g.
#include "session/diffraction_orders.h"
#include "session/readout_text.h"
#include "session/session.h"
#include "session/setting.h"
#include "session/unknown_grating.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace {

// The plot's half width, in the sine of its edge angle: 500 columns of 1/1351.35 rad.
const double EdgeSine = std::sin(500 / 1351.35);

bool FirstOrderInView(int gPosition, int lambdaNm) {
    for (const OrderMark& m : OrderMarks(gPosition * 1e-8, lambdaNm * 1e-9))
        if (m.order == 1)
            return true;
    return false;
}

// Each grating must show its first order on the plot for some λ of the bar (the shortest shows
// it best), at a g the bar can hold, rounded from its lines per mm to the nearest step.
TEST(UnknownGrating, EveryGratingOfTheCollectionShowsAFirstOrderOnTheBar) {
    const ScrollScale g = ScaleOf(Parameter::GratingConstant);
    const int shortest = ScaleOf(Parameter::Wavelength).minimum;
    std::set<int> stated;
    for (const GratingEntry& e : UnknownGratings()) {
        SCOPED_TRACE(e.name);
        stated.insert(e.linesPerMm);
        EXPECT_GE(e.position, g.minimum);
        EXPECT_LE(e.position, g.maximum);
        EXPECT_EQ(e.position, std::lround(100000.0 / e.linesPerMm)) << "the nearest step of the bar";
        EXPECT_LE(shortest * 1e-3 / (e.position / 100.0), EdgeSine);
        EXPECT_TRUE(FirstOrderInView(e.position, shortest));
    }
    EXPECT_NEAR(EdgeSine, 0.3616, 0.0001);
    for (const int lines : {625, 100, 300, 600}) // a CD's 1.6 µm tracks, and the school's gratings
        EXPECT_TRUE(stated.contains(lines)) << lines;
    // A CD shows its first order up to 578 nm only; a DVD's 0.74 µm none at all.
    EXPECT_TRUE(FirstOrderInView(160, 578));
    EXPECT_FALSE(FirstOrderInView(160, 579));
    EXPECT_FALSE(FirstOrderInView(74, shortest));
}

TEST(UnknownGrating, ASeedChoosesTheSameGratingEverywhereAndEachCanComeUp) {
    // splitmix64(0) = 0xE220A8397B1DCDAF, which is 0 modulo 5: seed 0 is the first grating.
    const struct {
        std::uint64_t seed;
        int entry;
    } chosen[] = {{0, 0}, {10, 1}, {6, 2}, {3, 3}, {17, 4}};
    for (const auto& c : chosen)
        EXPECT_EQ(GratingOfSeed(c.seed), c.entry) << c.seed;
    std::set<int> entries;
    for (std::uint64_t seed = 0; seed < 60; ++seed)
        entries.insert(GratingOfSeed(seed));
    EXPECT_EQ(entries.size(), UnknownGratings().size());
}

// Every text a front end shows or speaks of the setting, as in the unknown lamp's test.
std::vector<std::string> ShownTexts(const Session& s) {
    std::vector<std::string> texts;
    for (const ReadoutField& f : ReadoutFields(s.readouts())) {
        texts.push_back(f.text);
        if (f.accessibleName)
            texts.push_back(*f.accessibleName);
    }
    const AccessibleDescriptions d = s.accessibleDescriptions();
    texts.insert(texts.end(), {d.plot, d.strip});
    texts.insert(texts.end(), d.scrollBars.begin(), d.scrollBars.end());
    return texts;
}

TEST(UnknownGrating, ItsGIsHiddenFromReadoutsAndBarUntilRevealed) {
    Session s{WhitePicture()};
    s.FormActivate();
    s.sourceSelected(LightSource::White);
    s.applySetting(SettingFromQuery("grating=unknown&seed=3").setting);
    const GratingEntry& e = UnknownGratings()[3];
    EXPECT_EQ(s.controls().position(Parameter::GratingConstant), e.position);
    EXPECT_EQ(s.controls().source, LightSource::Monochromatic) << "the laser lights it";
    EXPECT_EQ(s.readouts().Label9, "g = ?");
    EXPECT_EQ(s.readouts().Edit1, "?");
    EXPECT_FALSE(s.visibility()[Changing::ScrollBar1]) << "the thumb would tell g";
    EXPECT_FALSE(s.visibility()[Changing::Edit1]);
    const std::string g = GratingEditText(e.position * 1e-8, ",");
    for (const std::string& text : ShownTexts(s))
        EXPECT_EQ(text.find(g), std::string::npos) << text;
    EXPECT_TRUE(s.commandState(Command::Reveal).offered);
    EXPECT_FALSE(s.commandState(Command::UnknownLamp).offered) << "one unknown at a time";

    const CommandOutcome told = s.commandChosen(Command::Reveal);
    EXPECT_NE(told.spoken.find("300 Linien pro mm"), std::string::npos) << told.spoken;
    EXPECT_TRUE(s.visibility()[Changing::ScrollBar1]);
    EXPECT_TRUE(s.visibility()[Changing::Edit1]);
    EXPECT_EQ(s.readouts().Edit1, "3,33");
    const std::optional<Revelation> r = s.lab().revelation();
    ASSERT_TRUE(r);
    std::string all;
    for (const std::string& line : r->told)
        all += line + "\n";
    EXPECT_NE(all.find("g = 3,33 µm, 300 Linien pro mm"), std::string::npos) << all;
    EXPECT_FALSE(s.commandState(Command::Reveal).offered);
    // Moving the bar of a known grating makes it the bar's grating again.
    s.positionChanged(Parameter::GratingConstant, 700);
    EXPECT_FALSE(s.lab().unknownGrating.grating());
    EXPECT_EQ(QueryOfSetting(s.setting()).find("grating=unknown"), std::string::npos);
}

// A CD lit above 578 nm shows no first order on the right (at 579 nm the −1st still stands in the
// left edge column, one column further from the centre): the notice over the plot, and its
// description, say what to do; at a shorter λ it goes.
TEST(UnknownGrating, NoOrderInViewTellsToChooseAShorterWavelength) {
    Session s{WhitePicture()};
    s.FormActivate();
    s.unknownGratingChosen(0); // the CD
    ASSERT_EQ(s.controls().position(Parameter::GratingConstant), 160);
    const auto noticed = [&] {
        for (const Drawing& d : s.overlay().plot)
            if (d.kind == DrawingKind::Text && d.text.find("Keine Ordnung im Bild") != std::string::npos)
                return s.accessibleDescriptions().plot.find("kürzere Wellenlänge") != std::string::npos;
        return false;
    };
    EXPECT_TRUE(noticed()) << "633 nm is beyond the CD's 578 nm";
    s.positionChanged(Parameter::Wavelength, 578);
    s.scrollEnded(Parameter::Wavelength);
    EXPECT_FALSE(noticed());
    s.positionChanged(Parameter::Wavelength, 579);
    EXPECT_FALSE(noticed());
    s.positionChanged(Parameter::Wavelength, 580);
    EXPECT_TRUE(noticed());
}

// The seed of each grating, lit at 500 nm, measured on both sides of orders 1 and 2 where
// they lie on the plot: every row's g and the mean come back to the grating's own, within the
// angle grid's resolution (one column's angle, through g = k·λ/sin θ).
TEST(UnknownGrating, TheProtocolSolvesForGFromTheKnownWavelength) {
    for (const std::uint64_t seed : {0, 10, 6, 3, 17}) {
        const GratingEntry& e = UnknownGratings()[static_cast<std::size_t>(GratingOfSeed(seed))];
        SCOPED_TRACE(e.name);
        Session s{WhitePicture()};
        s.FormActivate();
        s.positionChanged(Parameter::Wavelength, 500);
        s.scrollEnded(Parameter::Wavelength);
        s.unknownGratingChosen(seed);
        s.commandChosen(Command::Measuring);
        const double g = e.position / 100.0;
        double bound = 0;
        for (const OrderMark& m : OrderMarks(e.position * 1e-8, 500e-9))
            if (m.order != 0 && std::abs(m.order) <= 2) {
                const std::string spoken = s.measureAt(m.column);
                EXPECT_NE(spoken.find(" µm"), std::string::npos) << spoken;
                EXPECT_EQ(spoken.find("λ ="), std::string::npos) << spoken;
                const double theta = std::asin(std::abs(m.order) * 0.5 / g);
                bound = std::max(bound, g / std::tan(theta) / 1351.35);
            }
        ASSERT_FALSE(s.lab().measuring.rows().empty());
        const MeasurementTable t = s.lab().measuring.table();
        ASSERT_EQ(t.headings.size(), 7u);
        EXPECT_EQ(t.headings[5], "g = k · λ / sin θ (µm)");
        EXPECT_EQ(t.headings[6], "Linien pro mm");
        for (const MeasurementRow& r : s.lab().measuring.rows())
            EXPECT_NEAR(r.gratingFromWavelengthUm, g, bound) << "order " << r.order;
        for (const std::vector<std::string>& row : t.cells) {
            const double shown = std::stod(std::string(row[5]).replace(row[5].find(','), 1, "."));
            EXPECT_NEAR(shown, g, bound + 0.0005);
            EXPECT_NEAR(std::stoi(row[6]), 1000 / shown, 0.5 + 1e-9);
        }
        EXPECT_EQ(t.summary.rfind("Mittelwert g = ", 0), 0u) << t.summary;
        EXPECT_NE(t.summary.find(" Linien pro mm"), std::string::npos) << t.summary;
        const std::string csv = s.dataCsv();
        EXPECT_NE(csv.find("Mittelwert g in µm"), std::string::npos);
        EXPECT_EQ(csv.find("Mittelwert λ"), std::string::npos);
    }
}

} // namespace
