#pragma once
// Reading a drawing list (session/drawing.h) back for tests: the lines of one style, the
// curves, the texts.
#include "session/drawing.h"

#include <string>
#include <vector>

inline std::vector<Drawing> LinesOf(const std::vector<Drawing>& drawings, LineStyle style) {
    std::vector<Drawing> lines;
    for (const Drawing& d : drawings)
        if (d.kind == DrawingKind::Polyline && d.style == style)
            lines.push_back(d);
    return lines;
}

inline std::vector<Drawing> TextsOf(const std::vector<Drawing>& drawings, TextAnchor anchor) {
    std::vector<Drawing> texts;
    for (const Drawing& d : drawings)
        if (d.kind == DrawingKind::Text && d.anchor == anchor)
            texts.push_back(d);
    return texts;
}

// The boxed text (the resolving power), or "".
inline std::string BoxedText(const std::vector<Drawing>& drawings) {
    const std::vector<Drawing> boxed = TextsOf(drawings, TextAnchor::Boxed);
    return boxed.empty() ? std::string() : boxed.front().text;
}

inline int ColumnOf(const Drawing& line) {
    return static_cast<int>(line.points.front().x);
}
