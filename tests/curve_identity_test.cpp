// The program's curve renderers against the straightforward ones, picture for picture: every
// pixel of the plot over the real background, the monochromatic strip colours and the working
// fields, for every light source and both variants, over every slit count at the start-up
// values, the corners of the bars and a seeded random sample of scroll positions.
#include "model/line_table.h"
#include "model/scroll_parameters.h"
#include "plot/lamp_curves.h"
#include "plot/monochromatic_curve.h"
#include "plot/white_curves.h"
#include "session/session_internals.h"
#include "tests/reference/reference_curves.h"
#include "tests/same_bits.h"
#include "tests/test_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// The straightforward renderers' own single instances.
struct Scene {
    // The reference functions write into these members by reference and the scene outlives each
    // drawing, so a field that one drawing leaves untouched carries over into the next comparison,
    // just as in the session.
    SimulationState state;
    MaximaTable maxima;
    ScreenColors colors{};
    PlotBitmap plot{BackgroundPlotPicture()};
};

// Compares everything a drawing can leave behind. The ASSERTs end only this function, not the
// test, so the caller has to ask for failures itself.
void ExpectSameScene(Session& program, const Scene& reference, const char* what) {
    SCOPED_TRACE(what);
    const PlotPicture &a = SessionInternals{program}.Plot().image(), &e = reference.plot.image();
    // Compares row by row so that a failure names its row. The length is the session picture's
    // bytesPerLine, so both pictures need the same row layout.
    for (int y = 0; y < PlotHeight; ++y)
        ASSERT_EQ(
            std::memcmp(a.bits() + y * a.bytesPerLine(), e.bits() + y * e.bytesPerLine(), a.bytesPerLine()),
            0)
            << "row " << y;
    EXPECT_EQ(program.picture(), a); // and that is what the session presents
    for (int x = 0; x < ScreenColorCount; ++x) {
        const TScreenColor &c = SessionInternals{program}.Colors()[x], &d = reference.colors[x];
        ASSERT_TRUE(c.R == d.R && c.G == d.G && c.B == d.B) << "strip column " << x;
    }
    // Angle is compared in unmarked columns too, so whatever earlier drawings left there has to
    // agree as well.
    for (int x = 0; x < MaximaTableSize; ++x)
        ASSERT_TRUE(SessionInternals{program}.Maxima()[x].Marked == reference.maxima[x].Marked &&
                    SessionInternals{program}.Maxima()[x].Angle == reference.maxima[x].Angle)
            << "mark " << x;
    const SimulationState &s = SessionInternals{program}.State(), &r = reference.state;
    // These fields are compared by their bits, with no tolerance: a rounding difference too small
    // to move a pixel still fails.
    for (auto field :
         {&SimulationState::GratingConstant, &SimulationState::SlitWidth, &SimulationState::Wavelength,
          &SimulationState::Angle, &SimulationState::PeakIntensity, &SimulationState::SlitPhase,
          &SimulationState::GratingPhase, &SimulationState::Intensity})
        EXPECT_TRUE(SameBits(s.*field, r.*field));
    EXPECT_EQ(s.SlitCount, r.SlitCount);
}

void ExpectSameCurves(const std::vector<ScrollPositions>& sets) {
    // The program's session and the reference scene each keep what earlier drawings left
    // (state, strip colours), as the window's single instances do.
    Session program{BackgroundPlotPicture()};
    Scene reference;
    for (const ScrollPositions& p : sets) {
        SCOPED_TRACE(testing::Message() << "g = " << p.gratingConstant << ", b = " << p.slitWidth
                                        << ", λ = " << p.wavelength << ", N = " << p.slitCount);
        // Four combinations of variant and overlay, each drawn in monochromatic and then in white
        // light: eight comparisons per set before the lamps.
        for (CurveVariant variant : {CurveVariant::Full, CurveVariant::CheckBox})
            for (bool single : {false, true}) {
                // The session draws from the controls it holds, while the reference takes the
                // positions and the overlay flag as arguments, so setControls must come before
                // each drawing.
                program.setControls(p, LightSource::Monochromatic, single);
                SessionInternals{program}.DrawMonochromaticCurve(variant);
                ReferenceMonochromaticCurve(reference.state, reference.maxima, reference.plot,
                                            reference.colors, single, variant, p);
                ExpectSameScene(program, reference, "monochromatic");
                // The white reference is not given the strip colours, so the comparison after it
                // also checks that the session's white drawing keeps those of the monochromatic
                // one.
                program.setControls(p, LightSource::White, single);
                SessionInternals{program}.DrawWhiteCurves(variant);
                ReferenceWhiteCurves(reference.state, reference.maxima, reference.plot, single, variant, p);
                ExpectSameScene(program, reference, "white light");
            }
        // Lamps count from 1 to LampCount inclusive.
        for (int lamp = 1; lamp <= LampCount; ++lamp) {
            program.setControls(p, LampSource(lamp), false);
            SessionInternals{program}.DrawLampCurves(lamp);
            // The reference reads the session's own line table, so this compares the drawing of
            // the lines, not the table's contents.
            ReferenceLampCurves(lamp, SessionInternals{program}.Lines(), reference.state, reference.maxima,
                                reference.plot, p);
            ExpectSameScene(program, reference, LampName(lamp));
        }
        // Stops after the first set that differs, since the state carried over would make later
        // sets differ too.
        if (testing::Test::HasFailure())
            return;
    }
}

// Bar positions, not SI values: g = 700 stands for 7 µm, while lambda is in nm.
ScrollPositions Positions(int g, int b, int lambda, int n) {
    ScrollPositions p;
    p.gratingConstant = g;
    p.slitWidth = b;
    p.wavelength = lambda;
    p.slitCount = n;
    return p;
}

TEST(CurveIdentity, EverySlitCountAtDefaults) {
    std::vector<ScrollPositions> sets;
    for (int n = 1; n <= 100; ++n)
        sets.push_back(Positions(700, 10, 633, n));
    ExpectSameCurves(sets);
}

TEST(CurveIdentity, Corners) {
    std::vector<ScrollPositions> sets;
    // Two ends for each of four bars give 16 sets.
    for (int g : {10, 2000})
        for (int b : {2, 200})
            for (int lambda : {390, 740})
                for (int n : {1, 100})
                    sets.push_back(Positions(g, b, lambda, n));
    ExpectSameCurves(sets);
}

TEST(CurveIdentity, RandomScrollPositions) {
    // The fixed seed repeats the same sample on each run of one build. Another standard library or
    // argument evaluation order may give other positions, so rely on the traced values to
    // reproduce a failure.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> g(10, 2000), b(2, 200), lambda(390, 740), n(1, 100);
    std::vector<ScrollPositions> sets;
    for (int i = 0; i < 60; ++i)
        sets.push_back(Positions(g(random), b(random), lambda(random), n(random)));
    ExpectSameCurves(sets);
}

} // namespace
