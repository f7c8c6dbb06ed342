// Speed of the computations that block the window: a curve runs on every change event of a
// scroll bar (each position of a dragged thumb), a strip at the end of each scroll action or,
// for white light, on request. The straightforward extended-precision strips are measured
// beside the program's, so the speed-up reads as a ratio from one run.
#include "bench/bench_scene.h"
#include "bench/strip_sines.h"
#include "model/line_table.h"
#include "model/scroll_parameters.h"
#include "pattern/lamp_pattern.h"
#include "pattern/white_pattern.h"
#include "plot/lamp_curves.h"
#include "plot/monochromatic_curve.h"
#include "plot/white_curves.h"
#include "session/session.h"
#include "session/session_internals.h"
#include "tests/reference/reference_curves.h"
#include "tests/reference/reference_patterns.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Helium = 2;

// The program's routines as its session runs them, over a white picture; the straightforward
// ones on a state of their own.
struct Fixture {
    Session session{PlotPicture(PlotWidth, PlotHeight, {255, 255, 255})};
    SimulationState state;
    MaximaTable maxima;
    ScreenColors colors{};
    const LineTable& lines = SessionInternals{session}.Lines();
    PlotBitmap plot{PlotPicture(PlotWidth, PlotHeight, {255, 255, 255})};
    ScrollPositions positions;

    Fixture(const ScrollPositions& p, LightSource source, bool singleSlit) : positions(p) {
        session.setControls(p, source, singleSlit);
    }
    Fixture(benchmark::State& bench, LightSource source, bool singleSlit = false)
        : Fixture(BenchScene(static_cast<int>(bench.range(0)), bench.range(1) != 0), source, singleSlit) {}
};

// The progress observer of a front end that only takes the positions.
struct Progress : SessionObserver {
    void progressAdvanced(int position) override { benchmark::DoNotOptimize(position); }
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
    Fixture f(bench, LightSource::Monochromatic);
    for (auto _ : bench)
        SessionInternals{f.session}.DrawMonochromaticCurve();
}
BENCHMARK(MonochromaticCurve)->Apply(SceneArgs);

void WhiteCurvesWithSingleSlit(benchmark::State& bench) {
    Fixture f(bench, LightSource::White, true);
    for (auto _ : bench)
        SessionInternals{f.session}.DrawWhiteCurves();
}
BENCHMARK(WhiteCurvesWithSingleSlit)->Apply(SceneArgs);

void HeliumCurves(benchmark::State& bench) {
    Fixture f(bench, LampSource(Helium));
    for (auto _ : bench)
        SessionInternals{f.session}.DrawLampCurves(Helium);
}
BENCHMARK(HeliumCurves)->Apply(SceneArgs);

void MonochromaticCurveReference(benchmark::State& bench) {
    Fixture f(bench, LightSource::Monochromatic);
    for (auto _ : bench)
        ReferenceMonochromaticCurve(f.state, f.maxima, f.plot, f.colors, false, CurveVariant::Full,
                                    f.positions);
}
BENCHMARK(MonochromaticCurveReference)->Apply(SceneArgs);

void WhiteCurvesWithSingleSlitReference(benchmark::State& bench) {
    Fixture f(bench, LightSource::White, true);
    for (auto _ : bench)
        ReferenceWhiteCurves(f.state, f.maxima, f.plot, true, CurveVariant::Full, f.positions);
}
BENCHMARK(WhiteCurvesWithSingleSlitReference)->Apply(SceneArgs);

void HeliumCurvesReference(benchmark::State& bench) {
    Fixture f(bench, LampSource(Helium));
    for (auto _ : bench)
        ReferenceLampCurves(Helium, f.lines, f.state, f.maxima, f.plot, f.positions);
}
BENCHMARK(HeliumCurvesReference)->Apply(SceneArgs);

// --- strips ---

void WhitePattern(benchmark::State& bench) {
    Fixture f(bench, LightSource::White);
    Progress progress;
    f.session.setObserver(&progress);
    for (auto _ : bench)
        SessionInternals{f.session}.ComputeWhitePattern();
}
BENCHMARK(WhitePattern)->Apply(SceneArgs);

// What a strip worker of the page computes, share 0 of 1 or 2, without a session.
void WhiteStripShareOf(benchmark::State& bench) {
    const ScrollPositions p = BenchScene(static_cast<int>(bench.range(0)), bench.range(1) != 0);
    const int shares = static_cast<int>(bench.range(2));
    for (auto _ : bench)
        benchmark::DoNotOptimize(WhiteStripShare(p, {0, shares}, [](int) {}));
}
BENCHMARK(WhiteStripShareOf)
    ->ArgNames({"N", "heaviest", "shares"})
    ->ArgsProduct({{2}, {0}, {1, 2}})
    ->Args({100, 0, 1})
    ->Args({100, 0, 2})
    ->Args({100, 1, 1})
    ->Args({100, 1, 2})
    ->Unit(benchmark::kMillisecond);

// The sines of the strip's double sums (strip_sines.h): the code's own against the library's.
void StripSineCost(benchmark::State& bench) {
    const ScrollPositions p = BenchScene(static_cast<int>(bench.range(0)), bench.range(1) != 0);
    for (auto _ : bench)
        benchmark::DoNotOptimize(StripSines(p, bench.range(2) != 0));
}
BENCHMARK(StripSineCost)
    ->ArgNames({"N", "heaviest", "library"})
    ->ArgsProduct({{2}, {0}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void WhitePatternReference(benchmark::State& bench) {
    Fixture f(bench, LightSource::White);
    for (auto _ : bench)
        ReferenceWhitePattern(f.state, f.colors, f.positions,
                              [](int position) { benchmark::DoNotOptimize(position); });
}
BENCHMARK(WhitePatternReference)->Apply(SceneArgs);

void HeliumPattern(benchmark::State& bench) {
    Fixture f(bench, LampSource(Helium));
    for (auto _ : bench)
        SessionInternals{f.session}.ComputeLampPattern(Helium);
}
BENCHMARK(HeliumPattern)->Apply(SceneArgs);

void HeliumPatternReference(benchmark::State& bench) {
    Fixture f(bench, LampSource(Helium));
    for (auto _ : bench)
        ReferenceLampPattern(Helium, f.lines, f.state, f.colors, f.positions);
}
BENCHMARK(HeliumPatternReference)->Apply(SceneArgs);

} // namespace

BENCHMARK_MAIN();
