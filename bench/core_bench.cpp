// Speed of the computations that block the window: a curve runs on every change event of a
// scroll bar (each position of a dragged thumb), a strip at the end of each scroll action or,
// for white light, on request. The straightforward extended-precision strips are measured
// beside the program's, so the speed-up reads as a ratio from one run.
#include "plot/lamp_curves.h"
#include "pattern/lamp_pattern.h"
#include "model/line_table.h"
#include "plot/monochromatic_curve.h"
#include "tests/reference/reference_curves.h"
#include "tests/reference/reference_patterns.h"
#include "model/scroll_parameters.h"
#include "plot/white_curves.h"
#include "pattern/white_pattern.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

constexpr int Helium = 2;

// Scroll positions of the measured scenes: the start-up values, and the heaviest corner
// (g = 20 µm, b = 20 µm, N = 100: the most fringes and the largest phases).
ScrollPositions Scene(int slitCount, bool heaviest) {
    ScrollPositions p;
    p.slitCount = slitCount;
    if (heaviest) {
        p.gratingConstant = 2000;
        p.slitWidth = 200;
    }
    return p;
}

struct Fixture {
    SimulationState state;
    MaximaTable maxima;
    ScreenColors colors{};
    LineTable lines;
    PlotBitmap plot{[] {
        QImage white(PlotWidth, PlotHeight, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }()};
    ScrollPositions positions;

    explicit Fixture(const ScrollPositions& p) : positions(p) { InitLineTable(lines); }
    explicit Fixture(benchmark::State& bench)
        : Fixture(Scene(static_cast<int>(bench.range(0)), bench.range(1) != 0)) {}
    std::function<void(bool)> read() {
        return [this](bool) { SetParametersFromScrollBars(state, positions); };
    }
    CurveCalls calls() {
        return {read(), [] {}, [] {}};
    }
    WhitePatternCalls whiteCalls() {
        return {read(), [](bool) {}, [](int position) { benchmark::DoNotOptimize(position); }};
    }
};

void SceneArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"N", "heaviest"})
        ->Args({2, 0})
        ->Args({100, 0})
        ->Args({100, 1})
        ->Unit(benchmark::kMillisecond);
}

// --- drag steps: the full redraw of the curves, background copy included ---

void MonochromaticCurve(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        DrawMonochromaticCurve(f.state, f.maxima, f.plot, f.colors, false, CurveVariant::Full, f.calls());
}
BENCHMARK(MonochromaticCurve)->Apply(SceneArgs);

void WhiteCurvesWithSingleSlit(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        DrawWhiteCurves(f.state, f.maxima, f.plot, true, CurveVariant::Full, f.calls());
}
BENCHMARK(WhiteCurvesWithSingleSlit)->Apply(SceneArgs);

void HeliumCurves(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        DrawLampCurves(Helium, f.lines, f.state, f.maxima, f.plot, f.calls());
}
BENCHMARK(HeliumCurves)->Apply(SceneArgs);

void MonochromaticCurveReference(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        ReferenceMonochromaticCurve(f.state, f.maxima, f.plot, f.colors, false, CurveVariant::Full,
                                    f.calls());
}
BENCHMARK(MonochromaticCurveReference)->Apply(SceneArgs);

void WhiteCurvesWithSingleSlitReference(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        ReferenceWhiteCurves(f.state, f.maxima, f.plot, true, CurveVariant::Full, f.calls());
}
BENCHMARK(WhiteCurvesWithSingleSlitReference)->Apply(SceneArgs);

void HeliumCurvesReference(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        ReferenceLampCurves(Helium, f.lines, f.state, f.maxima, f.plot, f.calls());
}
BENCHMARK(HeliumCurvesReference)->Apply(SceneArgs);

// --- strips ---

void WhitePattern(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        ComputeWhitePattern(f.state, f.colors, f.whiteCalls());
}
BENCHMARK(WhitePattern)->Apply(SceneArgs);

void WhitePatternReference(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        ReferenceWhitePattern(f.state, f.colors, f.whiteCalls());
}
BENCHMARK(WhitePatternReference)->Apply(SceneArgs);

void HeliumPattern(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        ComputeLampPattern(Helium, f.lines, f.state, f.colors, f.read());
}
BENCHMARK(HeliumPattern)->Apply(SceneArgs);

void HeliumPatternReference(benchmark::State& bench) {
    Fixture f(bench);
    for (auto _ : bench)
        ReferenceLampPattern(Helium, f.lines, f.state, f.colors, f.read());
}
BENCHMARK(HeliumPatternReference)->Apply(SceneArgs);

} // namespace

BENCHMARK_MAIN();
