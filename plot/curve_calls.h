#pragma once

#include <functional>

// What a curve renderer needs of the window, called at fixed points of its run so that the
// order of steps (read the scroll bars, show the readouts, present the picture) is kept.
struct CurveCalls {
    // Reads the four parameters from the scroll bars into the state; with clearStrip the
    // strip on screen is cleared at once, because it no longer matches.
    std::function<void(bool clearStrip)> readParameters;
    std::function<void()> updateReadouts;
    // Paints the finished plot picture onto the plot area.
    std::function<void()> presentPlot;
};

// The check-box variant redraws the same curves when only the single-slit overlay was
// switched: it reads the parameters without clearing the strip and leaves the strip
// colours alone, since they cannot have changed.
enum class CurveVariant { Full, CheckBox };
