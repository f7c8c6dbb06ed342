/*
 * Draws the expected plot and strip in sessions of its own and returns a stored result when the
 * key matches. Only the last plot is kept, so a reference from Plot shows another picture after a
 * call with a different key. Strips gather in a map, whose references stay valid as it grows.
 */
#include "tests/ui/core_reference.h"
#include "session/session_internals.h"

#include "tests/test_pictures.h"

namespace {
bool HasOverlay(LightSource s) {
    return s == LightSource::Monochromatic || s == LightSource::White;
}
} // namespace

const QImage& CoreReference::Plot(const ExpectedWindow& w) {
    const ScrollPositions& p = w.positions;
    const bool overlay = HasOverlay(w.source);
    // For a lamp the overlay and variant fields stay zero, so ticking the single-slit box there
    // reuses the stored plot.
    const PlotKey key{static_cast<int>(w.source),
                      p.gratingConstant,
                      p.slitWidth,
                      w.source == LightSource::Monochromatic ? p.wavelength : 0,
                      p.slitCount,
                      overlay && w.singleSlit,
                      overlay ? static_cast<int>(w.curveVariant) : 0};
    if (key == plotKey_)
        return plot_;
    const auto session = SceneSession(p, w.source, w.singleSlit);
    DrawSceneCurves(*session, w.curveVariant);
    plotKey_ = key;
    plot_ = ScreenImage(session->picture());
    return plot_;
}

const ScreenColors& CoreReference::Strip(const ExpectedWindow& w) {
    const ScrollPositions& p = w.positions;
    const StripKey key{static_cast<int>(w.source), p.gratingConstant, p.slitWidth,
                       w.source == LightSource::Monochromatic ? p.wavelength : 0, p.slitCount};
    if (const auto known = strips_.find(key); known != strips_.end())
        return known->second;
    const auto session = SceneSession(p, w.source);
    ComputeSceneStrip(*session);
    // Counts computations, not calls: a repeated white state returns above.
    if (w.source == LightSource::White)
        ++whiteStrips_;
    return strips_[key] = SessionInternals{*session}.Colors();
}
