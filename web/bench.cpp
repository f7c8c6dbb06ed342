// The measured computations of the native benchmark (bench/core_bench.cpp), compiled as the
// page's module is, in a module of its own (site/bench/), so that the browser's figures stand
// beside the desktop's: each scene on a fresh session over a white picture, timed one run at a
// time.
#include "bench/bench_scene.h"
#include "bench/strip_sines.h"
#include "session/session.h"
#include "session/session_internals.h"

#include <emscripten/emscripten.h>

#include <vector>

namespace {
constexpr int Helium = 2;

// Where the measured results go, so that none is left out of the build.
volatile double sink = 0;

struct Silent : SessionObserver {
    void progressAdvanced(int) override {}
};
} // namespace

extern "C" {

// kind 0: the white-light strip; 1: the monochromatic curve (a drag step); 2: the white curves
// with the single-slit curve; 3: the helium curves. The scene is the start-up values with N
// slits, at g = b = 20 µm when heaviest. Returns the milliseconds of each of the runs.
EMSCRIPTEN_KEEPALIVE const double* gb_bench(int kind, int slitCount, int heaviest, int runs) {
    static std::vector<double> times;
    const ScrollPositions p = BenchScene(slitCount, heaviest != 0);
    const LightSource source = kind == 0 || kind == 2 ? LightSource::White
                               : kind == 3            ? LightSource::Lamp2
                                                      : LightSource::Monochromatic;
    Session session{PlotPicture(PlotWidth, PlotHeight, {255, 255, 255})};
    session.setControls(p, source, kind == 2);
    Silent silent;
    session.setObserver(&silent);
    times.assign(runs, 0.0);
    for (double& t : times) {
        const double start = emscripten_get_now();
        switch (kind) {
        case 0:
            SessionInternals{session}.ComputeWhitePattern();
            break;
        case 1:
            SessionInternals{session}.DrawMonochromaticCurve();
            break;
        case 2:
            SessionInternals{session}.DrawWhiteCurves();
            break;
        default:
            SessionInternals{session}.DrawLampCurves(Helium);
        }
        t = emscripten_get_now() - start;
    }
    return times.data();
}

// The white-light strip without a session, as a strip worker computes it (WhiteStripShare):
// share 0 of `shares`. Returns the milliseconds of each of the runs.
EMSCRIPTEN_KEEPALIVE const double* gb_bench_strip_share(int slitCount, int heaviest, int shares, int runs) {
    static std::vector<double> times;
    const ScrollPositions p = BenchScene(slitCount, heaviest != 0);
    times.assign(runs, 0.0);
    for (double& t : times) {
        const double start = emscripten_get_now();
        sink = sink + WhiteStripShare(p, {0, shares}, [](int) {})[0].R;
        t = emscripten_get_now() - start;
    }
    return times.data();
}

// The sines of a strip's double sums for the scene (strip_sines.h): 0 the code's own, 1 the C
// library's. Returns the milliseconds of each of the runs.
EMSCRIPTEN_KEEPALIVE const double* gb_bench_sines(int library, int slitCount, int heaviest, int runs) {
    static std::vector<double> times;
    const ScrollPositions p = BenchScene(slitCount, heaviest != 0);
    times.assign(runs, 0.0);
    for (double& t : times) {
        const double start = emscripten_get_now();
        sink = sink + StripSines(p, library != 0);
        t = emscripten_get_now() - start;
    }
    return times.data();
}

// The scene's bar positions by parameter number, as the page sends them to its strip workers.
EMSCRIPTEN_KEEPALIVE const int* gb_bench_positions(int slitCount, int heaviest) {
    static std::vector<int> positions;
    const ScrollPositions p = BenchScene(slitCount, heaviest != 0);
    positions.clear();
    for (Parameter parameter : AllParameters)
        positions.push_back(PositionOf(p, parameter));
    return positions.data();
}
}
