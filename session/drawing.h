#pragma once

#include "plot/plot_picture.h"

#include <cstdint>
#include <string>
#include <vector>

// What the views draw over the plot and the strip, as plain primitives in the area's own pixels:
// the session decides every position, colour and size; a view only loops over the list with
// its painter (ui/drawing_painter.*, web/drawing_painter.js) and never enters the picture.
enum class DrawingArea : std::uint8_t { Plot, Strip, Figure };
enum class DrawingKind : std::uint8_t { Polyline, FilledRectangle, Text, Triangle };

// Smooth: antialiased, `width` wide, round caps and joins (the curves). Crisp and Dashed: a
// 1 px vertical line on whole pixels, Dashed four pixels on and two off from its top.
enum class LineStyle : std::uint8_t { Smooth, Crisp, Dashed };

// TopLeft: the text hanging from (x, y), left-aligned. TopCentre: the text centred in its box,
// hanging from the box's top. Boxed: the text centred
// in a white box with a 1 px black frame, the box `padding` wider than the text on either side
// (a view measures its text), its right edge at x, its top at y and `height` high.
enum class TextAnchor : std::uint8_t { TopCentre, Boxed, TopLeft };

struct DrawingPoint {
    double x, y;
    bool operator==(const DrawingPoint&) const = default;
};

struct Drawing {
    DrawingKind kind = DrawingKind::Polyline;
    DrawingArea area = DrawingArea::Plot;
    Rgb8 colour{0, 0, 0};
    // Polyline: its points (a Crisp or Dashed line: top and bottom pixel, x on the column);
    // Triangle: its three corners as a 1 px outline of whole pixels fills them.
    std::vector<DrawingPoint> points;
    double width = 1;
    LineStyle style = LineStyle::Smooth;
    // FilledRectangle and a TopCentre text's box; a Boxed text's right edge, top and height.
    int x = 0, y = 0, w = 0, h = 0;
    // Text, in the views' sans face (Liberation Sans) at fontPixels.
    std::string text;
    int fontPixels = 0;
    TextAnchor anchor = TextAnchor::TopCentre;
    int padding = 0;
    bool operator==(const Drawing&) const = default;
};

// A filled rectangle in an area's pixels, as the figures and the zoom's axes draw their grounds,
// ticks and points.
inline Drawing RectangleDrawing(DrawingArea area, int x, int y, int w, int h, Rgb8 colour) {
    Drawing d;
    d.kind = DrawingKind::FilledRectangle;
    d.area = area;
    d.colour = colour;
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = h;
    return d;
}

// The height of a line of the sans face at `pixels`, as Qt's metrics round it: ascent
// 0.905 and descent 0.212 of the size, each to the whole pixel.
int SansLineHeight(int pixels);

// A box in area pixels, right and bottom exclusive, for the placement rule and its test.
struct DrawingBox {
    int left, top, right, bottom;
    bool overlaps(const DrawingBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};
