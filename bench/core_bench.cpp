// Speed of the computations that block the window: a curve runs on every change event of a
// scroll bar (each position of a dragged thumb), a strip at the end of each scroll action.
#include "lamp_curves.h"
#include "lamp_pattern.h"
#include "line_table.h"
#include "monochromatic_curve.h"
#include "scroll_parameters.h"
#include "white_pattern.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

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

    Fixture(int gratingConstant, int slitCount) {
        InitLineTable(lines);
        positions.gratingConstant = gratingConstant;
        positions.slitCount = slitCount;
    }
    std::function<void(bool)> read() {
        return [this](bool) { SetParametersFromScrollBars(state, positions); };
    }
    CurveCalls calls() {
        return {read(), [] {}, [] {}};
    }
};

void MonochromaticCurve(benchmark::State& bench) {
    Fixture f(2000, static_cast<int>(bench.range(0)));
    for (auto _ : bench)
        DrawMonochromaticCurve(f.state, f.maxima, f.plot, f.colors, false, CurveVariant::Full, f.calls());
}
BENCHMARK(MonochromaticCurve)->Arg(2)->Arg(100)->Unit(benchmark::kMillisecond);

void HeliumCurves(benchmark::State& bench) {
    Fixture f(700, 100);
    for (auto _ : bench)
        DrawLampCurves(2, f.lines, f.state, f.maxima, f.plot, f.calls());
}
BENCHMARK(HeliumCurves)->Unit(benchmark::kMillisecond);

void WhitePattern(benchmark::State& bench) {
    Fixture f(700, static_cast<int>(bench.range(0)));
    for (auto _ : bench)
        ComputeWhitePattern(f.state, f.colors, {f.read(), [](bool) {}, [](int) {}});
}
BENCHMARK(WhitePattern)->Arg(2)->Arg(100)->Unit(benchmark::kMillisecond);

void HeliumPattern(benchmark::State& bench) {
    Fixture f(700, 2);
    for (auto _ : bench)
        ComputeLampPattern(2, f.lines, f.state, f.colors, f.read());
}
BENCHMARK(HeliumPattern)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
