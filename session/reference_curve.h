#pragma once

#include "plot/curve_trace.h"
#include "plot/plot_picture.h"

#include <vector>

// "Kurve festhalten": the curves drawn at the moment of pinning, kept as a thin grey reference
// over the plot while the bars move on, so two settings can be compared (N = 2 against N = 10,
// b = 1 µm against 3 µm). They come from the drawn samples (CurveTrace), never from the picture,
// and both views draw them on the layer over the plot, never into it.
struct CurvePolyline {
    struct Point {
        double x, y; // plot pixels: the sample's column + ½ (the pixel's centre), its row
    };
    std::vector<Point> points;
    Rgb8 colour;
    double width; // pen width in plot pixels
};

// The grey reference: one polyline per main curve pinned (single-slit overlays are left out,
// they do not change with N), drawn 1 px wide, or `width` px in the projector's picture.
std::vector<CurvePolyline> ReferenceCurveDrawings(const CurveTrace& pinned, double width = 1);

// A curve's polyline over the grid's columns, as the curve is drawn.
CurvePolyline PolylineOf(const TracedCurve& curve, Rgb8 colour, double width);

inline constexpr Rgb8 ReferenceGrey{150, 150, 150};
