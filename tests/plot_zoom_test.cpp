// The zoom, the logarithmic axis and the magnifier as the views draw them: the session's
// drawing list over the plot, read back as the curves' heights, and the readouts under them.
#include "model/intensity.h"
#include "session/number_text.h"
#include "session/session_internals.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<Session> Started(LightSource source, int slitCount) {
    auto session = std::make_unique<Session>(WhitePicture());
    session->FormActivate();
    session->sourceSelected(source);
    session->positionChanged(Parameter::SlitCount, slitCount);
    session->scrollEnded(Parameter::SlitCount);
    return session;
}

// The height above the zero row (pixels, up) of a black curve of the zoom by column: the
// polyline drawn over the cover that hides the plot's own curves. Empty if there is none.
std::vector<double> BlackCurve(const Session& session) {
    const std::vector<Drawing> plot = session.overlay().plot;
    const auto cover = std::find_if(plot.begin(), plot.end(), [](const Drawing& d) {
        return d.kind == DrawingKind::FilledRectangle && d.x == 0 && d.y == 0 && d.w == PlotWidth &&
               d.h == ZeroIntensityRow + 1;
    });
    std::vector<double> heights;
    for (auto d = cover; d != plot.end(); ++d)
        if (d->kind == DrawingKind::Polyline && d->style == LineStyle::Smooth && d->colour == Rgb8{0, 0, 0} &&
            d->points.size() == PlotWidth) {
            heights.clear();
            for (const DrawingPoint& p : d->points)
                heights.push_back(ZeroIntensityRow + 0.5 - p.y);
        }
    return heights;
}

// The peaks of a curve between two columns that rise at least `rise` above the valley before
// them and fall as far after them: a peak the eye sees apart from its neighbours.
int Peaks(const std::vector<double>& h, int from, int to, double rise) {
    int peaks = 0;
    bool rising = false;
    double extreme = h[static_cast<std::size_t>(from)];
    for (int x = from; x <= to; ++x) {
        const double v = h[static_cast<std::size_t>(x)];
        if (rising ? v > extreme : v < extreme)
            extreme = v;
        else if (rising && v < extreme - rise) {
            ++peaks;
            rising = false;
            extreme = v;
        } else if (!rising && v > extreme + rise) {
            rising = true;
            extreme = v;
        }
    }
    return peaks;
}

// N = 5 at the start values: between the central maximum and the first order the three
// secondary maxima, a few percent of I₀, stand out as peaks of their own once the axis is
// stretched ×10 or logarithmic; at ×1 they are bumps of 14 to 22 pixels.
TEST(Zoom, TheSecondaryMaximaBetweenTwoOrdersStandApart) {
    const struct {
        Command command;
        int peaks;
    } cases[] = {{Command::Zoom10, 3}, {Command::LogarithmicAxis, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CommandRowOf(c.command).name);
        auto session = Started(LightSource::Monochromatic, 5);
        EXPECT_TRUE(BlackCurve(*session).empty()) << "nothing drawn over the plot before";
        session->commandChosen(c.command);
        EXPECT_TRUE(session->commandState(c.command).checked);
        const std::vector<double> h = BlackCurve(*session);
        ASSERT_EQ(h.size(), static_cast<std::size_t>(PlotWidth));
        // The orders 0 and 1 at the plot's own columns, the curve clipped at the top there.
        const std::vector<OrderMark> marks = SessionInternals::OrderMarks(*session);
        const auto first =
            std::find_if(marks.begin(), marks.end(), [](const OrderMark& m) { return m.order == 1; });
        ASSERT_NE(first, marks.end());
        EXPECT_EQ(Peaks(h, CenterColumn, first->column, 50), c.peaks);
        EXPECT_NEAR(h[CenterColumn], 360, 1) << "the central maximum clipped at the top";
    }
}

// Mercury's yellow pair (576.96 nm and 579.07 nm, equally strong) at N = 100: R = k·N = 300
// separates it in the 3rd order (λ/Δλ = 273), 200 does not in the 2nd. On the plot the two
// lines lie 1.3 columns apart; under the magnifier, sampled afresh, the sum of their light
// shows two maxima with a dip below Rayleigh's 0.81 between them in the 3rd order, and one
// maximum in the 2nd.
TEST(Magnifier, SeparatesMercurysYellowPairWhereTheResolvingPowerSaysSo) {
    const struct {
        int order;
        int maxima;
    } cases[] = {{3, 2}, {2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        auto session = Started(LightSource::Lamp3, 100);
        const auto angle = [&](double nm) { return std::asin(c.order * nm * 1e-9 / 7e-6); };
        const int centre = static_cast<int>(std::lround((angle(576.96) + angle(579.07)) / 2 * 1351.35)) + 500;
        session->Image1MouseMove(centre, 200);
        session->commandChosen(Command::Magnifier);
        ASSERT_TRUE(session->commandState(Command::Magnifier).checked);
        const std::vector<double> h = BlackCurve(*session);
        ASSERT_EQ(h.size(), static_cast<std::size_t>(PlotWidth));
        // Where the magnifier shows each line's principal maximum: 20 times the plot's columns.
        const auto column = [&](double nm) {
            return static_cast<int>(std::floor((angle(nm) - (centre - 500) / 1351.35) * 1351.35 * 20 + 500));
        };
        const int left = column(576.96), right = column(579.07);
        ASSERT_GT(right - left, 10);
        EXPECT_EQ(Peaks(h, left - 15, right + 15, 0.5), c.maxima);
        if (c.maxima == 2) {
            const double weaker = std::min(*std::max_element(h.begin() + left - 3, h.begin() + left + 4),
                                           *std::max_element(h.begin() + right - 3, h.begin() + right + 4));
            const double dip = *std::min_element(h.begin() + left, h.begin() + right);
            EXPECT_LT(dip, 0.81 * weaker) << dip << " between peaks of " << weaker;
            EXPECT_GT(weaker, 100) << "the pair at its height on the plot's scale";
        }
    }
}

// Under the magnifier a column shows 1/20 of a plot column's angle, and under the stretched
// axis a row 1/10 of its intensity: the pointer and the keyboard reading give the true angle
// and I/I₀. At the 1st order's maximum the curve is clipped at the top (×10), the reading
// still gives the envelope's height there.
TEST(Magnifier, ReadoutsGiveTheTrueAngleAndIntensity) {
    auto session = Started(LightSource::Monochromatic, 5);
    session->commandChosen(Command::Zoom10);
    session->Image1MouseMove(622, 300); // the 1st order
    session->commandChosen(Command::Magnifier);
    const double degreesPerColumn = 180 / (3.141592653589793 * 1351.35);
    const auto degrees = [&](int x) { return (622 - 500 + (x - 500 + 0.5) / 20) * degreesPerColumn; };

    session->Image1MouseMove(800, 9);
    EXPECT_EQ(session->pointer().angle, FixedText(degrees(800), 2, ","));
    EXPECT_EQ(session->pointer().angle, "5,81") << "12,72 on the plot itself";
    EXPECT_EQ(session->pointer().intensity, "0,100") << "row 9 is I₀/10 under ×10";
    session->Image1MouseMove(100, 189);
    EXPECT_EQ(session->pointer().angle, FixedText(degrees(100), 2, ","));
    EXPECT_EQ(session->pointer().intensity, "0,050");

    // Page Down from the centre: the maximum's column under the magnifier, its true height.
    session->FormMouseMove();
    session->readingKey(ReadingArea::Plot, ReadingKey::Home);
    session->readingKey(ReadingArea::Plot, ReadingKey::PageDown);
    const int x = session->pointer().readingColumn;
    const double theta = std::asin(633e-9 / 7e-6);
    EXPECT_NEAR(degrees(x), theta * 180 / 3.141592653589793, degreesPerColumn / 20);
    SimulationState s = StateOfPositions(session->controls().positions);
    s.Angle = Extended((622 - 500 + (x - 500 + 0.5) / 20) / 1351.35);
    s.PeakIntensity = 1;
    IntensityAt(s);
    EXPECT_EQ(session->pointer().intensity, FixedText(static_cast<double>(s.Intensity), 3, ","));
    EXPECT_GT(static_cast<double>(s.Intensity), 0.9);
    EXPECT_EQ(session->pointer().angle, FixedText(degrees(x), 2, ","));
}

// Every switch off again: nothing is drawn over the plot, the readouts read the plot itself.
TEST(Zoom, OffAgainLeavesThePlotAsItWas) {
    auto session = Started(LightSource::Lamp3, 10);
    const Overlay before = session->overlay();
    for (Command c : {Command::Magnifier, Command::Zoom100, Command::LogarithmicAxis}) {
        session->commandChosen(c);
        EXPECT_NE(session->overlay(), before);
    }
    EXPECT_FALSE(session->commandState(Command::Zoom100).checked) << "the logarithmic axis replaces ×100";
    session->commandChosen(Command::Magnifier);
    session->commandChosen(Command::LogarithmicAxis);
    EXPECT_EQ(session->overlay(), before);
    // The key's steps, spoken, and back to ×1.
    std::vector<std::string> spoken;
    for (int i = 0; i < 5; ++i)
        spoken.push_back(session->commandChosen(Command::ZoomStep).spoken);
    EXPECT_EQ(spoken, (std::vector<std::string>{"Intensität ×2", "Intensität ×5", "Intensität ×10",
                                                "Intensität ×100", "Intensität ×1"}));
    EXPECT_EQ(session->overlay(), before);
    session->Image1MouseMove(300, 189);
    EXPECT_EQ(session->pointer().intensity, "0,500");
}

} // namespace
