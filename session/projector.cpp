/*
 * Works out the enlarged picture for the projector: drawn curves become wide polylines, and
 * control rectangles and lengths grow by one scale. ProjectorGeometry picks the rule for a control
 * from its parent first and its name second, enlarges the rectangle, then shifts it so that its
 * anchor stays put. Nothing is stored here; each result follows from the arguments and the fixed
 * layout.
 */
#include "session/projector.h"

#include <algorithm>

namespace {
enum class Anchor { TopLeft, TopRight, BottomRight, BottomRightBesideCaption, TopCentre };

struct ProjectorRole {
    const char* name;
    Anchor anchor;
};

constexpr ProjectorRole Grown[] = {
    {"Panel4", Anchor::TopRight}, {"Edit1", Anchor::TopLeft}, {"Edit2", Anchor::TopLeft},
    {"Edit3", Anchor::TopLeft},   {"Edit4", Anchor::TopLeft}, {"Edit5", Anchor::BottomRightBesideCaption},
    {"Edit6", Anchor::TopCentre},
};
// Whose children move with it.
constexpr std::string_view GrownBox = "Panel4";

// Adding a half before cutting off rounds correctly only for lengths of zero or more. Zero stays
// zero, which keeps a control sized to its text that way.
int Grow(int length) {
    return static_cast<int>(length * ProjectorFontScale + 0.5);
}
} // namespace

std::vector<CurvePolyline> ProjectorCurveDrawings(const CurveTrace& drawn) {
    std::vector<CurvePolyline> drawings;
    for (const TracedCurve& c : drawn) {
        const Rgb8 colour{static_cast<int>(c.colour & 0xFF), static_cast<int>(c.colour >> 8 & 0xFF),
                          static_cast<int>(c.colour >> 16 & 0xFF)};
        drawings.push_back(PolylineOf(c, colour, ProjectorCurveWidth));
    }
    return drawings;
}

std::optional<LayoutRect> ProjectorGeometry(std::string_view name, std::string_view parent,
                                            LayoutRect shown) {
    LayoutRect r{shown.x, shown.y, Grow(shown.width), Grow(shown.height)};
    // Offsets inside the box are cut off, not rounded like the sizes: 13 becomes 19, while a width
    // of 13 becomes 20.
    if (parent == GrownBox) {
        r.x = static_cast<int>(shown.x * ProjectorFontScale);
        r.y = static_cast<int>(shown.y * ProjectorFontScale);
        return r;
    }
    for (const ProjectorRole& role : Grown) {
        if (name != role.name)
            continue;
        switch (role.anchor) {
        case Anchor::TopLeft:
            break;
        case Anchor::TopRight:
            // The right edge stays: x = 100 and width 40 become x = 80 and width 60, both ending
            // at 140.
            r.x = shown.x + shown.width - r.width;
            break;
        case Anchor::BottomRight:
        case Anchor::BottomRightBesideCaption:
            r.x = shown.x + shown.width - r.width;
            r.y = shown.y + shown.height - r.height;
            // The caption's box is in plot pixels, so the plot's own position is added. If growing
            // leftwards would reach the caption, the left edge stops just beyond it and the right
            // edge moves out instead.
            if (role.anchor == Anchor::BottomRightBesideCaption)
                r.x = std::max(r.x, LayoutOf("PaintBox1").geometry.x + AxisCaptionBox.right + 1);
            break;
        case Anchor::TopCentre: {
            // Centred on the same pixel column, rounding as whole pixels do: the middle of an
            // even width lies left of its centre.
            const int centre = (2 * shown.x + shown.width - 1) / 2;
            // For x = 10 and width 4 the centre is column 11; width 6 then starts at 9, and its
            // centre is 11 again.
            r.x = centre - (r.width - 1) / 2;
            break;
        }
        }
        return r;
    }
    return std::nullopt;
}

int ProjectorFontPixels(int pixels) {
    return Grow(pixels);
}

int ProjectorLength(int pixels) {
    return Grow(pixels);
}
