// The screen and its ruler: the practical as pupils do it at e = 1 m gives λ within what a ruler
// read to 1 mm allows; the small-angle shortcut's error is tan against sin; the panel takes keys
// and pointer, and e travels in the setting.
#include "session/number_text.h"
#include "session/screen_figure.h"
#include "session/session.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double G = 7e-6, Lambda = 633e-9; // the defaults: g = 7,00 µm, λ = 633 nm

// The true place of the k-th maximum on a screen e cm away: sin θ = k λ / g, x = e tan θ.
double TrueCentimetres(int k, int e) {
    return e * std::tan(std::asin(k * Lambda / G));
}

// λ = g · sin(atan(s / e)) / k in nm, as a pupil works it out from s_k.
double WavelengthNm(double sCm, int e, int k) {
    return G * 1e9 * std::sin(std::atan(sCm / e)) / k;
}

struct Practical {
    Session s{WhitePicture()};
    Practical() {
        s.FormActivate();
        s.commandChosen(Command::Measuring);
        Setting screen;
        screen.screenDistance = 100;
        s.applySetting(screen);
    }
    // A pupil lays the ruler from one place to another on the screen and lets go.
    std::string lay(double fromCm, double toCm) {
        const ScreenScale scale = ScreenScaleFor(s.lab().screen.distanceCm());
        const auto pixel = [&](double cm) { return static_cast<int>(std::lround(scale.pixelOf(cm))); };
        const int y = (ScreenTop + ScreenBottom) / 2;
        s.figureInput(FigureKind::Screen, {FigurePhase::Down, pixel(fromCm), y});
        s.figureInput(FigureKind::Screen, {FigurePhase::Move, (pixel(fromCm) + pixel(toCm)) / 2, y});
        return s.figureInput(FigureKind::Screen, {FigurePhase::Up, pixel(toCm), y});
    }
};

TEST(ScreenPractical, TheFirstToThirdOrdersAtOneMetreGiveTheWavelengthToTheRulersResolution) {
    Practical p;
    // From the centre to each maximum on the right (s_k), then across from left to right (2 s_k).
    for (int k = 1; k <= 3; ++k)
        EXPECT_NE(p.lay(0, TrueCentimetres(k, 100)).find(std::to_string(k) + ". Ordnung"), std::string::npos);
    for (int k = 1; k <= 3; ++k)
        p.lay(-TrueCentimetres(k, 100), TrueCentimetres(k, 100));
    const auto& rows = p.s.lab().screen.log().rows();
    ASSERT_EQ(rows.size(), 6u);
    double sum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ScreenMeasurementRow& r = rows[i];
        const int k = static_cast<int>(i % 3) + 1;
        const bool both = i >= 3;
        SCOPED_TRACE("k = " + std::to_string(k) + (both ? ", 2 s_k" : ", s_k"));
        EXPECT_EQ(r.order, k);
        EXPECT_EQ(r.bothSides, both);
        EXPECT_EQ(r.distanceCm, 100);
        // The ruler's reading in whole mm: each end lies within 0,5 mm of the maximum.
        const double trueS = TrueCentimetres(k, 100);
        EXPECT_LE(std::abs(r.readingMm - (both ? 2 : 1) * trueS * 10), both ? 1.0 : 0.5);
        EXPECT_DOUBLE_EQ(r.sCm, r.readingMm / (both ? 20.0 : 10.0)) << "the reading, not the true place";
        // s_k within Δs = 0,5 mm: λ within g/k · |sin atan((s ± Δs)/e) − sin atan(s/e)|, at k = 1
        // about 3,5 nm, at k = 3 about 1,0 nm.
        const double bound = std::max(std::abs(WavelengthNm(trueS + 0.05, 100, k) - 633),
                                      std::abs(WavelengthNm(trueS - 0.05, 100, k) - 633));
        EXPECT_LE(std::abs(r.wavelengthNm - 633), bound) << r.wavelengthNm << " nm";
        EXPECT_NEAR(r.wavelengthNm, WavelengthNm(r.sCm, 100, k), 1e-9);
        sum += r.wavelengthNm;
        std::printf("k = %d, %s = %.1f cm: λ = %.2f nm (bound ± %.2f nm), small-angle %.2f nm\n", k,
                    both ? "2 s" : "s", r.readingMm / 10.0, r.wavelengthNm, bound, r.smallAngleNm);
    }
    const std::optional<MeasurementSummary> mean = p.s.lab().screen.log().summary();
    ASSERT_TRUE(mean);
    EXPECT_NEAR(mean->meanNm, sum / 6, 1e-9);
    std::printf("mean λ = %.2f nm ± %.2f nm\n", mean->meanNm, mean->spreadNm.value_or(0));

    // The shortcut at the 3rd order: tan α for sin α, from the row's own s and e.
    const ScreenMeasurementRow& third = rows[2];
    const double tangent = third.sCm / 100, sine = tangent / std::sqrt(1 + tangent * tangent);
    EXPECT_NEAR(third.smallAngleError, tangent / sine - 1, 1e-12);
    EXPECT_NEAR(third.smallAngleNm, 7000 * tangent / 3, 1e-9);
    EXPECT_GT(third.smallAngleError, 0.03) << "about 3,9 % at α ≈ 15,7°";
    // The protocol shows it, in the user's decimal comma.
    const MeasurementTable table = p.s.lab().measuring.table();
    ASSERT_EQ(table.cells.size(), 6u);
    EXPECT_EQ(table.cells[2].back(), FixedText(100 * (tangent / sine - 1), 2, ","));
    EXPECT_EQ(table.cells[2][2], "s₃");
    EXPECT_EQ(table.cells[5][2], "2 s₃");
    EXPECT_NE(table.summary.find("Mittelwert λ = 63"), std::string::npos) << table.summary;
}

TEST(ScreenPractical, AReadingThatIsNoMaximumOrNoPairIsNotRecorded) {
    Practical p;
    const double first = TrueCentimetres(1, 100), second = TrueCentimetres(2, 100);
    EXPECT_NE(p.lay(-first, second).find("Maxima einer Ordnung links und rechts"), std::string::npos);
    EXPECT_NE(p.lay(first, second).find("Maxima einer Ordnung"), std::string::npos) << "both on one side";
    EXPECT_TRUE(p.s.lab().screen.log().rows().empty());
    // Without measuring the reading is spoken, and nothing recorded.
    p.s.commandChosen(Command::Measuring);
    EXPECT_EQ(p.lay(0, first), "Lineal von 0,0 cm bis " + FixedText(std::round(first * 10) / 10, 1, ",") +
                                   " cm, Ablesung " + FixedText(std::round(first * 10) / 10, 1, ",") + " cm");
    EXPECT_TRUE(p.s.lab().screen.log().rows().empty());
}

TEST(ScreenPanel, KeysMoveTheRulersEndsByMillimetresAndStepTheDistance) {
    Practical p;
    const auto key = [&](FigureKey k, bool wide = false) {
        return p.s.figureInput(FigureKind::Screen, {FigurePhase::Key, 0, 0, k, wide});
    };
    EXPECT_EQ(key(FigureKey::Right), "Lineal von 0,0 cm bis 0,1 cm, Ablesung 0,1 cm");
    EXPECT_EQ(key(FigureKey::Right, true), "Lineal von 0,0 cm bis 1,1 cm, Ablesung 1,1 cm");
    key(FigureKey::Home);
    EXPECT_EQ(key(FigureKey::Left, true), "Lineal von -1,0 cm bis 1,1 cm, Ablesung 2,1 cm");
    EXPECT_EQ(key(FigureKey::Up), "Schirmabstand e = 101 cm");
    EXPECT_EQ(key(FigureKey::PageDown), "Schirmabstand e = 91 cm");
    for (int i = 0; i < 60; ++i)
        key(FigureKey::PageUp);
    EXPECT_EQ(p.s.lab().screen.distanceCm(), 500) << "e stays within 10 … 500 cm";
    // The panel's buttons step it too.
    p.s.figureInput(FigureKind::Screen, {FigurePhase::Down, DistanceButtonLeft(0) + 5, ButtonTop + 5});
    EXPECT_EQ(p.s.lab().screen.distanceCm(), 490);
    // A reading with Enter at the first maximum, laid by keys in steps of 1 cm and 1 mm.
    for (int i = 0; i < 60; ++i)
        key(FigureKey::PageDown);
    for (int i = 0; i < 90; ++i)
        key(FigureKey::Up);
    ASSERT_EQ(p.s.lab().screen.distanceCm(), 100);
    key(FigureKey::Home);
    for (int i = 0; i < 10; ++i)
        key(FigureKey::Right);
    key(FigureKey::End);
    const int target = static_cast<int>(std::lround(TrueCentimetres(1, 100) * 10));
    while (p.s.lab().screen.ruler().endMm < target)
        key(FigureKey::Right);
    EXPECT_NE(key(FigureKey::Enter).find("1. Ordnung"), std::string::npos);
    ASSERT_EQ(p.s.lab().screen.log().rows().size(), 1u);
    EXPECT_EQ(p.s.lab().screen.log().rows().front().readingMm, target);
    // The description says e, the ruler's ends and its reading.
    const std::string spoken = p.s.figures().front().spoken;
    EXPECT_NE(spoken.find("e = 100 cm"), std::string::npos) << spoken;
    EXPECT_NE(spoken.find("Lineal von 0,0 cm bis"), std::string::npos) << spoken;
}

TEST(ScreenPanel, TheLightFallsWhereTheAnglesOfTheStripLieAndNothingBeyond) {
    Practical p;
    const std::vector<Figure> figures = p.s.figures();
    ASSERT_EQ(figures.size(), 1u);
    const Figure& f = figures.front();
    EXPECT_EQ(f.kind, FigureKind::Screen);
    EXPECT_EQ(f.title, "Schirm");
    // The light at each place x of the screen is the strip's colour at the angle atan(x / e), in the
    // grid's columns (1351,35 a radian, the centre at 500).
    const ScreenScale scale = ScreenScaleFor(100);
    EXPECT_DOUBLE_EQ(scale.halfWidthCm, 40) << "±3 orders (28,2 cm) and the plot's edge (38,8 cm)";
    const auto lightAt = [&](double cm) {
        const double x = scale.pixelOf(cm);
        Rgb8 shown{};
        for (const Drawing& d : f.drawings) // the last drawn lies on top
            if (d.kind == DrawingKind::FilledRectangle && d.y == ScreenTop && d.x <= x && x < d.x + d.w)
                shown = d.colour;
        return shown;
    };
    const ScreenColors& strip = p.s.strip().colors;
    int lit = 0;
    for (double cm = -38.05; cm < 38; cm += 0.7) {
        const int column = static_cast<int>(std::lround(std::atan(cm / 100) * 1351.35)) + 500;
        const TScreenColor& c = strip[static_cast<std::size_t>(column)];
        const Rgb8 shown = lightAt(cm);
        EXPECT_EQ(std::vector<int>({shown.r, shown.g, shown.b}), std::vector<int>({c.R, c.G, c.B}))
            << cm << " cm";
        lit += shown.r > 100;
    }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(lightAt(39.5), Rgb8{}) << "beyond the plot's 21,2°";
    for (const Drawing& d : f.drawings) {
        EXPECT_EQ(d.area, DrawingArea::Figure);
        EXPECT_GE(d.x, 0);
        EXPECT_LE(d.x + d.w, f.width);
        EXPECT_LE(d.y + d.h, f.height);
    }
}

TEST(ScreenSetting, TheDistanceOpensTheScreenAndTravelsInTheLink) {
    Session s(WhitePicture());
    s.FormActivate();
    EXPECT_TRUE(s.figures().empty());
    EXPECT_FALSE(s.setting().screenDistance);
    EXPECT_EQ(QueryOfSetting(s.setting()).find("screen"), std::string::npos);
    const std::string plainCsv = s.dataCsv();
    const std::vector<std::string> angleHeadings = s.lab().measuring.table().headings;

    s.applySetting(SettingFromQuery("screen=250").setting);
    ASSERT_EQ(s.figures().size(), 1u);
    EXPECT_EQ(s.lab().screen.distanceCm(), 250);
    EXPECT_EQ(s.setting().screenDistance, 250);
    EXPECT_NE(QueryOfSetting(s.setting()).find("&screen=250"), std::string::npos);
    EXPECT_NE(s.lab().measuring.table().headings, angleHeadings);
    EXPECT_NE(s.dataCsv().find("x auf dem Schirm in cm (e = 250 cm)"), std::string::npos);
    // Closed, everything is as before: the angles' table, the curves' CSV, the link.
    s.figureInput(FigureKind::Screen, {FigurePhase::Close});
    EXPECT_TRUE(s.figures().empty());
    EXPECT_FALSE(s.commandState(Command::Screen).checked);
    EXPECT_EQ(s.lab().measuring.table().headings, angleHeadings);
    EXPECT_EQ(s.dataCsv(), plainCsv);
    EXPECT_FALSE(s.setting().screenDistance);
}

TEST(ScreenCsv, TheCurvesStandAgainstTheirPlaceOnTheScreenAndTheReadingsFollow) {
    Practical p;
    p.lay(0, TrueCentimetres(2, 100));
    const std::string csv = p.s.dataCsv();
    // The third line is the grid's first sample: θ₀ and x₀ = e · tan θ₀.
    std::size_t at = 0;
    for (int line = 0; line < 2; ++line)
        at = csv.find("\r\n", at) + 2;
    const std::string first = csv.substr(at, csv.find("\r\n", at) - at);
    const std::size_t cut = first.find(';');
    const std::string angle = first.substr(0, cut);
    const std::string rest = first.substr(cut + 1);
    const double theta =
        std::stod(std::string(angle).replace(angle.find(','), 1, ".")) * std::numbers::pi / 180;
    std::string x = rest.substr(0, rest.find(';'));
    x.replace(x.find(','), 1, ".");
    EXPECT_NEAR(std::stod(x), 100 * std::tan(theta), 1e-9);
    EXPECT_NE(csv.find("Messprotokoll\r\nk;e (cm);gemessen;Länge (cm);s_k (cm);tan α = s_k / e"),
              std::string::npos);
    EXPECT_NE(csv.find("\r\n2;100;s₂;"), std::string::npos);
}

} // namespace
