#pragma once

#include "session/figure.h"
#include "session/number_text.h"
#include "web/json_text.h"

#include <string>
#include <vector>

// A figure shown inside a panel of the page (the protocol's straight line) as JSON in the
// snapshot, its drawings in the shape drawing_painter.js paints: numbers with 17 significant
// digits, which read back as the very same double, so the page paints exactly what the session
// drew; written without the C library's locale, which would put a comma on a German system.
inline std::string JsonNumber(double v) {
    return FullPrecisionText(v, ".");
}

inline std::string DrawingsJson(const std::vector<Drawing>& drawings) {
    static const char* const Kinds[] = {"polyline", "rectangle", "text", "triangle"};
    static const char* const Areas[] = {"plot", "strip", "figure"};
    static const char* const Styles[] = {"smooth", "crisp", "dashed"};
    static const char* const Anchors[] = {"topCentre", "boxed", "topLeft"};
    JsonArray list;
    for (const Drawing& d : drawings) {
        std::string points;
        for (const DrawingPoint& p : d.points)
            points += (points.empty() ? "" : ",") + JsonNumber(p.x) + "," + JsonNumber(p.y);
        JsonObject o;
        o.field("kind", Kinds[static_cast<int>(d.kind)]);
        o.field("area", Areas[static_cast<int>(d.area)]);
        o.raw("colour", "[" + std::to_string(d.colour.r) + "," + std::to_string(d.colour.g) + "," +
                            std::to_string(d.colour.b) + "]");
        o.raw("points", "[" + points + "]");
        o.raw("width", JsonNumber(d.width));
        o.field("style", Styles[static_cast<int>(d.style)]);
        o.field("x", d.x);
        o.field("y", d.y);
        o.field("w", d.w);
        o.field("h", d.h);
        o.field("text", d.text);
        o.field("fontPixels", d.fontPixels);
        o.field("anchor", Anchors[static_cast<int>(d.anchor)]);
        o.field("padding", d.padding);
        list.add(o);
    }
    return list.text();
}

// {title, width, height, spoken, drawings}.
inline std::string FigureJson(const Figure& f) {
    JsonObject o;
    o.field("title", f.title);
    o.field("width", f.width);
    o.field("height", f.height);
    o.field("spoken", f.spoken);
    o.raw("drawings", DrawingsJson(f.drawings));
    return o.text();
}
