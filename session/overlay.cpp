#include "session/overlay.h"

#include "model/sampling_grid.h"
#include "plot/plot_bitmap.h"
#include "session/projector.h"
#include "session/window_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The plot area's place in Panel1, whose coordinates the controls over it use.
LayoutRect PlotInPanel() {
    return LayoutOf("PaintBox1").geometry;
}

DrawingBox InPlot(LayoutRect r) {
    const LayoutRect plot = PlotInPanel();
    return {r.x - plot.x, r.y - plot.y, r.x - plot.x + r.width, r.y - plot.y + r.height};
}

LayoutRect Shown(const char* name, bool projector) {
    const ControlLayout& c = LayoutOf(name);
    if (projector)
        if (const std::optional<LayoutRect> r = ProjectorGeometry(c.name, c.parent, c.geometry))
            return *r;
    return c.geometry;
}

// The resolving power's text: the window's 10 pt sans, with 4 px either side and 2 px above and
// below in its box, whose right edge stays 7 px inside the plot's.
constexpr int ResolvingPadding = 4;
constexpr int ResolvingVerticalPadding = 2;
constexpr int ResolvingRightMargin = 7;
// Between the summary box's lower edge and the resolving power's box.
constexpr int ResolvingGap = 7;

// The axis labels of the background picture: every 5° from −20° to +15°, their digits in rows
// 380…394 (the "0" three rows higher than the rest), below the ticks that end in row 378.
constexpr int FirstTickDegrees = -20, LastTickDegrees = 15, TickStepDegrees = 5;
constexpr int AxisLabelsTop = 379;
constexpr int AxisLabelHalfWidth = 13;

int FontPixels(int pixels, bool projector) {
    return projector ? ProjectorFontPixels(pixels) : pixels;
}

DrawingBox TextBox(const Drawing& d) {
    return {d.x, d.y, d.x + d.w, d.y + d.h};
}

void AddOrderMarks(Overlay& o, const OverlayInput& in, const BoxesOverPlot& controls) {
    for (OrderMarkDrawing m : OrderMarkDrawings(in.orders, in.projector)) {
        // In the projector's picture a label the grown summary box would hide hangs below it.
        const DrawingBox label{m.labelLeft, m.labelTop, m.labelLeft + m.labelWidth,
                               m.labelTop + m.labelHeight};
        if (in.projector && label.overlaps(controls.summary)) {
            m.lineTop += controls.summary.bottom + 2 - m.labelTop;
            m.labelTop = controls.summary.bottom + 2;
        }
        Drawing line;
        line.colour = m.colour;
        line.style = LineStyle::Dashed;
        line.points = {{static_cast<double>(m.column), static_cast<double>(m.lineTop)},
                       {static_cast<double>(m.column), static_cast<double>(m.lineBottom)}};
        o.plot.push_back(line);
        Drawing text;
        text.kind = DrawingKind::Text;
        text.colour = m.colour;
        text.x = m.labelLeft;
        text.y = m.labelTop;
        text.w = m.labelWidth;
        text.h = m.labelHeight;
        text.text = m.label;
        text.fontPixels = FontPixels(Pt8Pixels, in.projector);
        o.plot.push_back(text);
    }
}

// The order labels' rows at the top of the plot end here (0 without labels); a label moved below
// the summary box is not counted.
int LabelRowsBottom(const Overlay& o, const BoxesOverPlot& controls) {
    int bottom = 0;
    for (const Drawing& d : o.plot)
        if (d.kind == DrawingKind::Text && d.y < controls.summary.bottom)
            bottom = std::max(bottom, d.y + d.h);
    return bottom;
}

void AddMeasurementMarks(Overlay& o, const OverlayInput& in, const BoxesOverPlot& controls) {
    // The triangles hang below the order marks' labels, which grow with the projector.
    for (const MeasurementMarkDrawing& m : in.measured) {
        const int top = std::max(m.lineTop, LabelRowsBottom(o, controls) + 1 + m.triangleHeight);
        Drawing line;
        line.colour = m.colour;
        line.style = LineStyle::Crisp;
        line.points = {{static_cast<double>(m.column), static_cast<double>(top)},
                       {static_cast<double>(m.column), static_cast<double>(m.lineBottom)}};
        o.plot.push_back(line);
        Drawing triangle;
        triangle.kind = DrawingKind::Triangle;
        triangle.colour = m.colour;
        const int half = m.triangleWidth / 2;
        triangle.points = {
            {static_cast<double>(m.column - half), static_cast<double>(top - m.triangleHeight)},
            {static_cast<double>(m.column + half), static_cast<double>(top - m.triangleHeight)},
            {static_cast<double>(m.column), static_cast<double>(top)}};
        o.plot.push_back(triangle);
    }
}

// In the projector's picture the axis numbers grow with the rest: drawn again over the axis,
// on white covering the small ones of the background picture.
void AddAxisNumbers(Overlay& o) {
    const int pixels = ProjectorFontPixels(Pt10Pixels);
    for (int degrees = FirstTickDegrees; degrees <= LastTickDegrees; degrees += TickStepDegrees) {
        const int column = ColumnOfAngle(degrees * Pi / 180);
        Drawing cover;
        cover.kind = DrawingKind::FilledRectangle;
        cover.colour = {255, 255, 255};
        cover.x = column - AxisLabelHalfWidth;
        cover.y = AxisLabelsTop;
        cover.w = 2 * AxisLabelHalfWidth + 1;
        cover.h = PlotHeight - AxisLabelsTop;
        o.plot.push_back(cover);
        Drawing text = cover;
        text.kind = DrawingKind::Text;
        text.colour = {0, 0, 0};
        text.text = std::to_string(degrees);
        text.fontPixels = pixels;
        o.plot.push_back(text);
    }
}

void AddStripFrame(Overlay& o) {
    const LayoutRect strip = LayoutOf("PaintBox2").geometry;
    const int b = ProjectorStripBorder;
    for (const DrawingBox r :
         {DrawingBox{0, 0, strip.width, b}, DrawingBox{0, strip.height - b, strip.width, strip.height},
          DrawingBox{0, 0, b, strip.height}, DrawingBox{strip.width - b, 0, strip.width, strip.height}}) {
        Drawing d;
        d.kind = DrawingKind::FilledRectangle;
        d.area = DrawingArea::Strip;
        d.x = r.left;
        d.y = r.top;
        d.w = r.right - r.left;
        d.h = r.bottom - r.top;
        o.strip.push_back(d);
    }
}

} // namespace

BoxesOverPlot ControlsOverPlot(bool projector) {
    return {InPlot(Shown("Panel4", projector)), InPlot(Shown("Edit5", projector)),
            InPlot(Shown("Edit6", projector)), AxisCaptionBox};
}

// Below the summary box, and below any order label hung there, over the plot's whole width
// (the text's width is the view's to measure): so it covers no control, no label and no
// readout, whatever its text.
static DrawingBox ResolvingBoxRows(bool projector, const std::vector<Drawing>& below) {
    const int height = SansLineHeight(FontPixels(Pt10Pixels, projector)) + 2 * ResolvingVerticalPadding;
    DrawingBox box{0, ControlsOverPlot(projector).summary.bottom + ResolvingGap,
                   PlotWidth - ResolvingRightMargin, 0};
    box.bottom = box.top + height;
    for (const Drawing& d : below)
        if (d.kind == DrawingKind::Text && TextBox(d).overlaps(box)) {
            box.top = d.y + d.h + ResolvingGap;
            box.bottom = box.top + height;
        }
    return box;
}

Overlay OverlayOf(const OverlayInput& in) {
    Overlay o;
    const BoxesOverPlot controls = ControlsOverPlot(in.projector);
    if (in.projector)
        AddAxisNumbers(o);
    o.plot.insert(o.plot.end(), in.backdrop.begin(), in.backdrop.end());
    AddOrderMarks(o, in, controls);
    AddMeasurementMarks(o, in, controls);
    for (const CurvePolyline& c : in.curves) {
        Drawing d;
        d.colour = c.colour;
        d.width = c.width;
        for (const CurvePolyline::Point& p : c.points)
            d.points.push_back({p.x, p.y});
        o.plot.push_back(std::move(d));
    }
    // The resolving power, and the exercise's notice in the same kind of box below it.
    for (const std::string* text : {&in.resolving, &in.notice}) {
        if (text->empty())
            continue;
        const DrawingBox rows = ResolvingBoxRows(in.projector, o.plot);
        Drawing d;
        d.kind = DrawingKind::Text;
        d.anchor = TextAnchor::Boxed;
        d.x = rows.right;
        d.y = rows.top;
        d.h = rows.bottom - rows.top;
        d.padding = ResolvingPadding;
        d.text = *text;
        d.fontPixels = FontPixels(Pt10Pixels, in.projector);
        o.plot.push_back(d);
    }
    if (in.projector)
        AddStripFrame(o);
    return o;
}

int SansLineHeight(int pixels) {
    return static_cast<int>(std::lround(pixels * 0.905)) + static_cast<int>(std::lround(pixels * 0.212));
}
