#pragma once

#include "session/session.h"

// For tests and benchmarks only: the single instances of a session and the routines behind its
// handlers, which no front end calls. A test renders a scene with them step by step, a
// benchmark times one routine.
struct SessionInternals {
    Session& s;

    SimulationState& State() { return s.State; }
    MaximaTable& Maxima() { return s.Maxima; }
    const LineTable& Lines() { return s.Lines; }
    ScreenColors& Colors() { return s.Colors; }
    PlotBitmap& Plot() { return s.Plot; }
    // Where the order marks lie for the controls as they are now, shown or not.
    static std::vector<OrderMark> OrderMarks(const Session& session) { return session.orderMarks(); }
    // The curves of the picture last presented, as the samples they were drawn through.
    const CurveTrace& drawnCurves() { return s.drawnCurves_; }

    void ReadParameters(bool clearStrip = true) { s.ReadParameters(clearStrip); }
    void UpdateReadouts() { s.UpdateReadouts(); }
    void ShowPattern() { s.ShowPattern(); }
    void DrawMonochromaticCurve(CurveVariant variant = CurveVariant::Full) {
        s.DrawMonochromaticCurve(variant);
    }
    void DrawWhiteCurves(CurveVariant variant = CurveVariant::Full) { s.DrawWhiteCurves(variant); }
    void DrawLampCurves(int lamp) { s.DrawLampCurves(lamp); }
    void ComputeWhitePattern() { s.ComputeWhitePattern(); }
    void ComputeLampPattern(int lamp) { s.ComputeLampPattern(lamp); }
};
