#include "model/intensity.h"
#include "model/line_table.h"
#include "model/sampling_grid.h"
#include "plot/lamp_curves.h"
#include "plot/monochromatic_curve.h"
#include "plot/white_curves.h"
#include "session/session_internals.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Log = std::vector<std::string>;

// A session over a white picture at the start-up positions; the renderers run as its handlers run them.
struct Curves : testing::Test {
    Session session{WhitePicture()};
    SimulationState& state = SessionInternals{session}.State();
    MaximaTable& maxima = SessionInternals{session}.Maxima();
    ScreenColors& colors = SessionInternals{session}.Colors();
    const PlotBitmap& plot = SessionInternals{session}.Plot();
    RecordingObserver window{session};
    void SetUp() override { session.setObserver(&window); }

    void Monochromatic(bool overlay, CurveVariant variant) {
        session.setControls({}, LightSource::Monochromatic, overlay);
        SessionInternals{session}.DrawMonochromaticCurve(variant);
    }
    void White(bool overlay, CurveVariant variant) {
        session.setControls({}, LightSource::White, overlay);
        SessionInternals{session}.DrawWhiteCurves(variant);
    }
};

TEST_F(Curves, MonochromaticClearsTheStripAndPresentsInOrder) {
    struct {
        bool overlay;
        CurveVariant variant;
        Log log;
        int slitCountAfter;
    } const cases[] = {
        {false, CurveVariant::Full, {"clear", "readouts", "present"}, 2},
        // The overlay switches to one slit, which stays until the next read.
        {true, CurveVariant::Full, {"clear", "readouts", "present"}, 1},
        // The check box changes only the overlay: the painted strip stays.
        {false, CurveVariant::CheckBox, {"readouts", "present"}, 2},
        {true, CurveVariant::CheckBox, {"readouts", "present"}, 1},
    };
    for (const auto& c : cases) {
        SessionInternals{session}.ShowPattern(); // a painted strip, which a full redraw clears first
        window.log.clear();
        Monochromatic(c.overlay, c.variant);
        EXPECT_EQ(window.log, c.log);
        EXPECT_EQ(state.SlitCount, c.slitCountAfter);
        EXPECT_EQ(session.strip().state == StripState::Pattern, c.variant == CurveVariant::CheckBox);
    }
}

TEST_F(Curves, MonochromaticPeakAndStripColours) {
    Monochromatic(false, CurveVariant::Full);
    // I = 360 at the centre: row 9. The peak is the shared end of two segments, each
    // blending it with the end gap 0.5: 255 -> 128 -> 64. The rows above are untouched.
    EXPECT_EQ(plot.pixel(500, 9).r, 64);
    EXPECT_EQ(plot.pixel(500, 10).r, 255);
    EXPECT_TRUE(IsWhite(plot.pixel(500, 5)));
    // The strip colours come from the same sweep.
    EXPECT_EQ(colors[500].R, 255);
    EXPECT_EQ(colors[500].G, 93);
    EXPECT_EQ(colors[999].R, colors[1].R); // symmetric pattern, both edges written
    EXPECT_EQ(colors[1000].R, 0);          // never sampled
}

TEST_F(Curves, CheckBoxVariantLeavesTheStripColoursAlone) {
    colors[500] = {1, 2, 3};
    Monochromatic(true, CurveVariant::CheckBox);
    EXPECT_EQ(colors[500].R, 1);
    EXPECT_EQ(colors[500].B, 3);
}

TEST_F(Curves, SingleSlitOverlayIsBlueAndLiesOverTheMainCurve) {
    Monochromatic(true, CurveVariant::Full);
    // Left of the first order the envelope lies above the N = 2 curve: blue pixels there.
    int blue = 0;
    for (int y = 0; y < PlotHeight; ++y) {
        const Rgb8 p = plot.pixel(420, y);
        blue += p.b > 200 && p.r < 100;
    }
    EXPECT_GT(blue, 0);
}

TEST(SingleSlitCurve, TouchesTheGratingCurveAtEveryPrincipalMaximum) {
    // At a marked column the main curve takes the envelope at the exact maximum; the
    // single-slit curve there is within a pixel of it, for few and for many slits.
    for (int slits : {2, 10, 100}) {
        SimulationState s;
        SetParametersFromScrollBars(s, {700, 10, 633, slits});
        s.PeakIntensity = 360;
        MaximaTable t;
        MarkPrincipalMaxima(t, s);
        int orders = 0;
        SweepSamplingGrid(s, [&] {
            const int x = SampleWithMaxima(s, t);
            if (t[x].Marked == 0)
                return;
            const Extended grating = s.Intensity;
            SimulationState single = s;
            single.SlitCount = 1;
            IntensityAt(single);
            EXPECT_NEAR(static_cast<double>(grating), static_cast<double>(single.Intensity), 1.0) << x;
            ++orders;
        });
        // Orders 1-3 on both sides, and order 4 clamped onto column 0 (its twin on 1000 is never sampled).
        EXPECT_EQ(orders, 7) << slits;
    }
}

TEST_F(Curves, WhiteCurvesLeaveTheVioletMarksAndColourTheirEnds) {
    window.log.clear();
    White(false, CurveVariant::Full);
    EXPECT_EQ(window.log, (Log{"readouts", "present"}));
    EXPECT_EQ(maxima[425].Marked, 1); // 390 nm was drawn last
    EXPECT_EQ(maxima[575].Marked, 1);
    EXPECT_EQ(maxima[357].Marked, 0);
    // The red first order (357) reaches its envelope in (173, 0, 0).
    SimulationState red = state;
    red.Wavelength = WhiteRedEnd;
    red.PeakIntensity = 360;
    const Extended s = 740.0_ext / 7000;
    EnvelopeAt(red, Atan2(s, Sqrt(1 - s * s)));
    const int row = static_cast<int>(Floor(369 - red.Intensity));
    int topRed = -1;
    for (int y = 0; y < PlotHeight && topRed < 0; ++y) {
        const Rgb8 p = plot.pixel(357, y);
        if (p.r > p.b + 40 && p.g < 200)
            topRed = y;
    }
    EXPECT_GE(topRed, row);
    EXPECT_LE(topRed, row + 1);
    // Main curves of white light enter at their own height, not from the axis line.
    SimulationState first = state;
    first.Wavelength = WhiteVioletEnd;
    first.SlitCount = 2;
    first.PeakIntensity = 360;
    first.Angle = SampleStart;
    IntensityAt(first);
    EXPECT_FALSE(IsWhite(plot.pixel(0, static_cast<int>(Floor(370 - first.Intensity)))));
}

TEST_F(Curves, WhiteOverlayStartsDifferOnlyAtTheLeftEdge) {
    White(true, CurveVariant::Full);
    EXPECT_EQ(state.SlitCount, 1);
    const PlotPicture full = plot.image();
    White(true, CurveVariant::CheckBox);
    const PlotPicture& viaCheckBox = plot.image();
    for (int y = 0; y < PlotHeight; ++y)
        for (int x = 2; x < PlotWidth; ++x)
            ASSERT_EQ(full.pixel(x, y), viaCheckBox.pixel(x, y)) << x << "," << y;
}

TEST_F(Curves, LampLinePeaksFollowTheirWeights) {
    struct {
        int lamp;
        int row; // 369 − weight · 360 at the centre
        const char* line;
    } const cases[] = {
        {1, 9, "hydrogen 656.28 nm, weight 1.0"},
        {1, 225, "hydrogen 410.17 nm, weight 0.4"},
        {6, 351, "sodium 616.08 and 615.42 nm, weight 0.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        window.log.clear();
        session.setControls({}, LampSource(c.lamp), false);
        SessionInternals{session}.DrawLampCurves(c.lamp);
        EXPECT_EQ(window.log, (Log{"readouts", "present"}));
        EXPECT_FALSE(IsWhite(plot.pixel(500, c.row)));
        EXPECT_TRUE(IsWhite(plot.pixel(500, c.row - 3)));
    }
}

} // namespace
