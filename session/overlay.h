#pragma once

#include "session/diffraction_orders.h"
#include "session/drawing.h"
#include "session/measurement.h"
#include "session/reference_curve.h"

#include <string>
#include <vector>

// Everything drawn over the plot and the strip, bottom to top, for both views.
struct Overlay {
    std::vector<Drawing> plot;
    std::vector<Drawing> strip;
    bool operator==(const Overlay&) const = default;
};

// What is switched on, as the session holds it.
struct OverlayInput {
    std::vector<Drawing> backdrop;                // the zoom's cover and axes (plot_zoom.h), or none
    std::vector<OrderMark> orders;                // empty while the marks are not shown
    std::vector<MeasurementMarkDrawing> measured; // empty while not measuring
    std::vector<CurvePolyline> curves;            // pinned, projector's and λ₂'s, bottom to top
    std::string resolving;                        // the resolving power at the pointer, or ""
    std::string notice;                           // the exercise's notice, below it, or ""
    bool projector = false;
};

Overlay OverlayOf(const OverlayInput& input);

// The controls lying over the plot, in plot pixels, as the window places them with the
// projector off or on: the summary box (Panel4) and the pointer readouts (Edit5 the angle,
// Edit6 the intensity); and the angle axis's caption drawn in the background picture.
struct BoxesOverPlot {
    DrawingBox summary, angleReadout, intensityReadout, axisCaption;
};
BoxesOverPlot ControlsOverPlot(bool projector);
