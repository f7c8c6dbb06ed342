#include "tests/ui/core_reference.h"

#include "plot/lamp_curves.h"
#include "pattern/lamp_pattern.h"
#include "model/maxima_table.h"
#include "plot/monochromatic_curve.h"
#include "plot/plot_bitmap.h"
#include "model/simulation_state.h"
#include "plot/white_curves.h"
#include "pattern/white_pattern.h"

namespace {
bool HasOverlay(LightSource s) {
    return s == LightSource::Monochromatic || s == LightSource::White;
}

// Calls that read the expected scroll positions; there are no readouts or screen to serve.
CurveCalls ReadOnly(SimulationState& state, const ScrollPositions& positions) {
    return {[&state, positions](bool) { SetParametersFromScrollBars(state, positions); }, [] {}, [] {}};
}
} // namespace

CoreReference::CoreReference()
    : background_(QImage(QStringLiteral(":/background.png")).convertToFormat(QImage::Format_RGB32)) {
    InitLineTable(lines_);
}

const QImage& CoreReference::Plot(const ExpectedWindow& w) {
    const ScrollPositions& p = w.positions;
    const bool overlay = HasOverlay(w.source);
    const PlotKey key{static_cast<int>(w.source),
                      p.gratingConstant,
                      p.slitWidth,
                      w.source == LightSource::Monochromatic ? p.wavelength : 0,
                      p.slitCount,
                      overlay && w.singleSlit,
                      overlay ? static_cast<int>(w.curveVariant) : 0};
    if (key == plotKey_)
        return plot_;
    SimulationState state;
    MaximaTable maxima{};
    ScreenColors colors{};
    PlotBitmap plot(background_);
    const CurveCalls calls = ReadOnly(state, p);
    if (w.source == LightSource::Monochromatic)
        DrawMonochromaticCurve(state, maxima, plot, colors, w.singleSlit, w.curveVariant, calls);
    else if (w.source == LightSource::White)
        DrawWhiteCurves(state, maxima, plot, w.singleSlit, w.curveVariant, calls);
    else
        DrawLampCurves(LampNumber(w.source), lines_, state, maxima, plot, calls);
    plotKey_ = key;
    plot_ = plot.image();
    return plot_;
}

const ScreenColors& CoreReference::Strip(const ExpectedWindow& w) {
    const ScrollPositions& p = w.positions;
    const StripKey key{static_cast<int>(w.source), p.gratingConstant, p.slitWidth,
                       w.source == LightSource::Monochromatic ? p.wavelength : 0, p.slitCount};
    if (const auto known = strips_.find(key); known != strips_.end())
        return known->second;
    SimulationState state;
    ScreenColors& colors = strips_[key];
    const auto read = [&state, p](bool) { SetParametersFromScrollBars(state, p); };
    if (w.source == LightSource::Monochromatic) {
        // The monochromatic colours come from the sweep of the black curve.
        MaximaTable maxima{};
        PlotBitmap plot(background_);
        DrawMonochromaticCurve(state, maxima, plot, colors, false, CurveVariant::Full, ReadOnly(state, p));
    } else if (w.source == LightSource::White) {
        ComputeWhitePattern(state, colors, {read, [](bool) {}, [](int) {}});
        ++whiteStrips_;
    } else {
        ComputeLampPattern(LampNumber(w.source), lines_, state, colors, read);
    }
    return colors;
}
