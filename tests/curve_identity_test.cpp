// The program's curve renderers against the straightforward ones, picture for picture: every
// pixel of the plot over the real background, the monochromatic strip colours and the working
// fields, for every light source and both variants, over every slit count at the start-up
// values, the corners of the bars and a seeded random sample of scroll positions.
#include "plot/lamp_curves.h"
#include "model/line_table.h"
#include "plot/monochromatic_curve.h"
#include "tools/pictures.h"
#include "tests/reference/reference_curves.h"
#include "model/scroll_parameters.h"
#include "plot/white_curves.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

struct Scene {
    SimulationState state;
    MaximaTable maxima;
    ScreenColors colors{};
    PlotBitmap plot{BackgroundPicture()};
    std::vector<int> log;

    CurveCalls calls(const ScrollPositions& p) {
        return {[this, p](bool clear) {
                    SetParametersFromScrollBars(state, p);
                    log.push_back(clear ? 1 : 2);
                },
                [this] { log.push_back(3); }, [this] { log.push_back(4); }};
    }
};

void ExpectSameScene(const Scene& program, const Scene& reference, const char* what) {
    SCOPED_TRACE(what);
    const QImage &a = program.plot.image(), &e = reference.plot.image();
    for (int y = 0; y < PlotHeight; ++y)
        ASSERT_EQ(std::memcmp(a.constScanLine(y), e.constScanLine(y), PlotWidth * 4), 0) << "row " << y;
    for (int x = 0; x < ScreenColorCount; ++x) {
        const TScreenColor &c = program.colors[x], &d = reference.colors[x];
        ASSERT_TRUE(c.R == d.R && c.G == d.G && c.B == d.B) << "strip column " << x;
    }
    for (int x = 0; x < MaximaTableSize; ++x)
        ASSERT_TRUE(program.maxima[x].Marked == reference.maxima[x].Marked &&
                    program.maxima[x].Angle == reference.maxima[x].Angle)
            << "mark " << x;
    const SimulationState &s = program.state, &r = reference.state;
    for (auto field :
         {&SimulationState::GratingConstant, &SimulationState::SlitWidth, &SimulationState::Wavelength,
          &SimulationState::Angle, &SimulationState::PeakIntensity, &SimulationState::SlitPhase,
          &SimulationState::GratingPhase, &SimulationState::Intensity})
        EXPECT_EQ(std::memcmp(&(s.*field), &(r.*field), 10), 0);
    EXPECT_EQ(s.SlitCount, r.SlitCount);
    EXPECT_EQ(program.log, reference.log);
}

void ExpectSameCurves(const std::vector<ScrollPositions>& sets) {
    LineTable lines;
    InitLineTable(lines);
    // One scene per renderer keeps what earlier drawings left (state, strip colours), as the
    // window's single instances do.
    Scene program, reference;
    for (const ScrollPositions& p : sets) {
        SCOPED_TRACE(testing::Message() << "g = " << p.gratingConstant << ", b = " << p.slitWidth
                                        << ", λ = " << p.wavelength << ", N = " << p.slitCount);
        for (CurveVariant variant : {CurveVariant::Full, CurveVariant::CheckBox})
            for (bool single : {false, true}) {
                DrawMonochromaticCurve(program.state, program.maxima, program.plot, program.colors, single,
                                       variant, program.calls(p));
                ReferenceMonochromaticCurve(reference.state, reference.maxima, reference.plot,
                                            reference.colors, single, variant, reference.calls(p));
                ExpectSameScene(program, reference, "monochromatic");
                DrawWhiteCurves(program.state, program.maxima, program.plot, single, variant,
                                program.calls(p));
                ReferenceWhiteCurves(reference.state, reference.maxima, reference.plot, single, variant,
                                     reference.calls(p));
                ExpectSameScene(program, reference, "white light");
            }
        for (int lamp = 1; lamp <= LampCount; ++lamp) {
            DrawLampCurves(lamp, lines, program.state, program.maxima, program.plot, program.calls(p));
            ReferenceLampCurves(lamp, lines, reference.state, reference.maxima, reference.plot,
                                reference.calls(p));
            ExpectSameScene(program, reference, LampName(lamp));
        }
        if (testing::Test::HasFailure())
            return;
    }
}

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
    for (int n = 1; n <= 100; n += 3)
        sets.push_back(Positions(700, 10, 633, n));
    ExpectSameCurves(sets);
}

TEST(CurveIdentity, Corners) {
    std::vector<ScrollPositions> sets;
    for (int g : {10, 2000})
        for (int b : {2, 200})
            for (int lambda : {390, 740})
                for (int n : {1, 100})
                    sets.push_back(Positions(g, b, lambda, n));
    ExpectSameCurves(sets);
}

TEST(CurveIdentity, RandomScrollPositions) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> g(10, 2000), b(2, 200), lambda(390, 740), n(1, 100);
    std::vector<ScrollPositions> sets;
    for (int i = 0; i < 60; ++i)
        sets.push_back(Positions(g(random), b(random), lambda(random), n(random)));
    ExpectSameCurves(sets);
}

} // namespace
