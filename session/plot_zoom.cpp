/*
 * Redraws the plot's curves on a layer over it, with a stretched or logarithmic intensity scale, a
 * magnified angle range, or both. Curves first become light relative to I₀ per column, either read
 * back from the drawn rows or computed afresh at the magnifier's angles. ZoomOverlay then maps
 * those values to rows through ZoomedRow and puts a white cover and the axes beneath them.
 * MagnifiedAngle and MagnifiedColumn are inverse to each other, and samples, ticks and order marks
 * go through this pair, so they stay aligned.
 */
#include "session/plot_zoom.h"

#include "model/double_intensity.h"
#include "model/intensity.h"
#include "plot/plot_bitmap.h"
#include "session/curve_reading.h"
#include "session/number_text.h"
#include "session/overlay.h"
#include "session/projector.h"
#include "session/window_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// The rows of I₀ and of zero: the scale's top and bottom.
constexpr int TopRow = ZeroIntensityRow - 360;
// Four decades over 360 rows give 90 rows a decade, so the logarithmic grid lines fall on whole
// rows.
constexpr double RowsPerDecade = 360.0 / LogDecades;

// The angle axis under the magnifier: ticks 8 rows below the axis line, as the background's,
// labels every 0.2° in the background's 10 pt below them, kept off the axis caption.
constexpr int TickTop = AxisRow + 1, TickBottom = AxisRow + 8;
// Half the width on either side of the tick: a label is 2 · 16 + 1 = 33 px wide, an odd number, so
// that the tick's column is its middle one.
constexpr int AxisLabelsTop = 379, AxisLabelHalfWidth = 16;
constexpr Extended TickDegrees = 0.2_ext;

// The scale's numbers at the left edge, what is shown beside them.
constexpr int ScaleLabelLeft = 48;

constexpr Rgb8 White{255, 255, 255}, Black{0, 0, 0}, GridGrey{225, 225, 225};

// A line one column wide, with both end rows given in plot pixels. The area and kind stay at the
// defaults of Drawing.
Drawing VerticalLine(int column, int top, int bottom) {
    Drawing d;
    d.style = LineStyle::Crisp;
    d.points = {{static_cast<double>(column), static_cast<double>(top)},
                {static_cast<double>(column), static_cast<double>(bottom)}};
    return d;
}

// The height follows from the font, so a caller that enlarges the font for the projector gets a
// box to match. The label collision test relies on this height.
Drawing Text(std::string text, int x, int y, int w, int pixels) {
    Drawing d;
    d.kind = DrawingKind::Text;
    d.text = std::move(text);
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = SansLineHeight(pixels);
    d.fontPixels = pixels;
    return d;
}

// The light of a traced curve's own peak: a lamp's line at its weight, everything else at I₀.
Extended PeakOf(const TracedCurve& curve, LightSource source, const LineTable& lines) {
    // A single-slit overlay keeps the full peak even under a lamp. Lines are numbered from 1, and
    // the wavelength is compared for exact equality: a curve whose wavelength was rounded on the
    // way would miss its line and fall through to the full peak.
    if (IsLamp(source) && !curve.singleSlit) {
        const int lamp = LampNumber(source);
        for (int j = 1; j <= lines.lineCount(lamp); ++j)
            if (Extended(lines.at(lamp, j).Wavelength) == curve.wavelength)
                return lines.at(lamp, j).Weight * CurvePeakIntensity;
    }
    return CurvePeakIntensity;
}

// The intensity scale's grid lines and numbers at the left edge, and what the scale is.
void AddIntensityAxis(ZoomDrawings& z, const PlotZoom& zoom, int pixels, std::string_view separator) {
    // Marks run from top to bottom. Factor 5 gives 0.2 at the top row and 0.1 halfway, the true
    // I/I₀ at those rows; the logarithmic scale gives 1, 0.1, 0.01, 0.001 and 0.0001, 90 rows
    // apart.
    struct Mark {
        int row;
        double value;
    };
    std::vector<Mark> marks;
    if (zoom.logarithmic) {
        for (int decade = 0; decade <= LogDecades; ++decade)
            marks.push_back({TopRow + static_cast<int>(decade * RowsPerDecade), std::pow(10.0, -decade)});
    } else {
        marks = {{TopRow, 1.0 / zoom.factor}, {(TopRow + ZeroIntensityRow) / 2, 0.5 / zoom.factor}};
    }
    const int height = SansLineHeight(pixels);
    for (const Mark& m : marks) {
        // The last decade lies on the row of zero itself, which gets no grid line.
        if (m.row < ZeroIntensityRow)
            z.backdrop.push_back(RectangleDrawing(DrawingArea::Plot, 0, m.row, PlotWidth, 1, GridGrey));
        // Below its line, or above it at the bottom.
        const int top = m.row + height + 2 < ZeroIntensityRow ? m.row + 2 : m.row - height - 1;
        z.backdrop.push_back(Text(GeneralText(m.value, separator), 2, top, 2 * ScaleLabelLeft - 4, pixels));
    }
    std::string scale = "I/I₀ ";
    scale += zoom.logarithmic ? std::string("log") : "×" + IntegerText(zoom.factor);
    z.backdrop.push_back(Text(scale, ScaleLabelLeft, TopRow + 2, 2 * ScaleLabelLeft, pixels));
}

// The angle axis of the magnified range: the cover over the background's numbers (the axis
// line and its caption stay), ticks and numbers every 0.2°, and the line of θ = 0 if it is in view.
void AddMagnifiedAngleAxis(ZoomDrawings& z, Extended centre, int labelTop, bool projector,
                           std::string_view separator, const TextTranslator& translate) {
    const auto pixels = [projector](int p) { return projector ? ProjectorFontPixels(p) : p; };
    const DrawingBox caption = AxisCaptionBox;
    // Four white rectangles, above, left of, right of and below the caption, cover the old ticks
    // and numbers and leave the caption's box open. They have to precede the new ticks, which
    // would otherwise vanish under them.
    z.backdrop.push_back(
        RectangleDrawing(DrawingArea::Plot, 0, TickTop, PlotWidth, caption.top - TickTop, White));
    z.backdrop.push_back(
        RectangleDrawing(DrawingArea::Plot, 0, caption.top, caption.left, PlotHeight - caption.top, White));
    z.backdrop.push_back(RectangleDrawing(DrawingArea::Plot, caption.right, caption.top,
                                          PlotWidth - caption.right, PlotHeight - caption.top, White));
    z.backdrop.push_back(RectangleDrawing(DrawingArea::Plot, caption.left, caption.bottom,
                                          caption.right - caption.left, PlotHeight - caption.bottom, White));
    const DrawingBox readout = ControlsOverPlot(false).angleReadout;
    const Extended radiansPerTick = TickDegrees * Pi / 180;
    const Extended first = MagnifiedAngle(centre, 0), last = MagnifiedAngle(centre, PlotWidth - 1);
    // Ticks are counted as whole multiples of 0.2°, so no rounding error adds up along the axis
    // and 0 is hit exactly. A left edge at −1.05° gives −5.25, rounded up to tick −5, the label
    // −1.0.
    for (int tick = static_cast<int>(std::ceil(static_cast<double>(first / radiansPerTick)));
         Extended(tick) * radiansPerTick <= last; ++tick) {
        const std::optional<int> column = MagnifiedColumn(centre, Extended(tick) * radiansPerTick);
        if (!column)
            continue;
        z.backdrop.push_back(VerticalLine(*column, TickTop, TickBottom));
        Drawing label = Text(FixedText(tick * 0.2, 1, separator), *column - AxisLabelHalfWidth, AxisLabelsTop,
                             2 * AxisLabelHalfWidth + 1, pixels(Pt10Pixels));
        const DrawingBox box{label.x, label.y, label.x + label.w, label.y + label.h};
        // A number that would touch the caption or the angle readout, or stick out of the plot, is
        // dropped; its tick stays.
        if (!box.overlaps(caption) && !box.overlaps(readout) && box.left >= 0 && box.right <= PlotWidth)
            z.backdrop.push_back(std::move(label));
    }
    if (const std::optional<int> zero = MagnifiedColumn(centre, 0))
        z.backdrop.push_back(VerticalLine(*zero, 0, TickBottom - 1));
    z.backdrop.push_back(Text(WithValue(Translated(translate, "Zoom", QT_TRANSLATE_NOOP("Zoom", "Lupe ×%1")),
                                        IntegerText(MagnifierPower)),
                              ScaleLabelLeft, labelTop, 2 * ScaleLabelLeft, pixels(Pt8Pixels)));
}

} // namespace

// Maps relative light to a row, larger values higher up. On the logarithmic scale 0.01 lies 2 · 90
// = 180 rows below the top. Zero and negative values have no logarithm and go straight to the
// bottom row, where the clamp also puts everything below 10⁻⁴. On the linear scale anything above
// 1/factor is cut off at the top row.
double ZoomedRow(const PlotZoom& zoom, double relative) {
    double row;
    if (zoom.logarithmic)
        row = relative > 0 ? TopRow - RowsPerDecade * std::log10(relative) : ZeroIntensityRow;
    else
        row = ZeroIntensityRow - relative * static_cast<double>(CurvePeakIntensity) * zoom.factor;
    return std::clamp(row, static_cast<double>(TopRow), static_cast<double>(ZeroIntensityRow));
}

// Inverse of ZoomedRow between its two limits, but without the clamp: a row above the top reads
// more than the scale's largest value. On the logarithmic scale the bottom row reads 10⁻⁴, not 0.
double RelativeOfRow(const PlotZoom& zoom, int y) {
    if (zoom.logarithmic)
        return std::pow(10.0, -(y - TopRow) / RowsPerDecade);
    return (ZeroIntensityRow - y) / (static_cast<double>(CurvePeakIntensity) * zoom.factor);
}

// Column x shows the angle of its pixel's centre, so that no column shows θ = 0 exactly, where
// the formula's quotients are 0/0.
Extended MagnifiedAngle(Extended centre, int x) {
    // One column spans 1/(PixelsPerRadian · MagnifierPower) radians, and the odd numerator adds
    // half of that. With a centre from AngleOfColumn, θ = 0 falls on a boundary between two
    // columns, never on a sample.
    return centre + Extended(2 * (x - CenterColumn) + 1) / (2 * PixelsPerRadian * MagnifierPower);
}

// Rounding down undoes the half column in MagnifiedAngle, so the angle of column x leads back to
// x. The range is tested while the value is still a double, because a far-off angle might not fit
// an int.
std::optional<int> MagnifiedColumn(Extended centre, Extended angle) {
    const double x =
        std::floor(static_cast<double>((angle - centre) * PixelsPerRadian) * MagnifierPower + CenterColumn);
    if (x < 0 || x >= PlotWidth)
        return std::nullopt;
    return static_cast<int>(x);
}

// Without the half column of MagnifiedAngle: the centre column gives exactly 0, which the
// magnifier's samples depend on to miss θ = 0.
Extended AngleOfColumn(int x) {
    return Extended(x - CenterColumn) / PixelsPerRadian;
}

// The packed colour holds red in its lowest byte, then green, then blue: 0x0000FF is pure red.
Rgb8 TracedColour(const TracedCurve& c) {
    return {static_cast<int>(c.colour & 0xFF), static_cast<int>(c.colour >> 8 & 0xFF),
            static_cast<int>(c.colour >> 16 & 0xFF)};
}

// Turns rows back into light: the row of zero gives 0, and a row CurvePeakIntensity higher gives
// 1. The result is no finer than the rows it came from. A single-slit curve never becomes a main
// curve, whatever the caller passes.
ZoomCurve ZoomCurveOf(const TracedCurve& curve, Rgb8 colour, bool mainCurve) {
    ZoomCurve z{colour, mainCurve && !curve.singleSlit, {}};
    for (std::size_t j = 0; j < z.relative.size(); ++j)
        z.relative[j] = (ZeroIntensityRow - curve.row[j]) / static_cast<double>(CurvePeakIntensity);
    return z;
}

std::vector<ZoomCurve> MagnifiedCurves(const CurveTrace& drawn, const TracedCurve* second, Rgb8 secondColour,
                                       const ScrollPositions& positions, LightSource source,
                                       const LineTable& lines, Extended centre) {
    // sin θ once per column for all curves: in the page every extended sine is software.
    std::array<Extended, SampleCount> sines;
    for (int x = 0; x < SampleCount; ++x)
        sines[static_cast<std::size_t>(x)] = Sin(MagnifiedAngle(centre, x));
    // One state serves all curves in turn. Each call of sample must therefore set wavelength, slit
    // count and peak before it derives the phase scales, or values of the previous curve would
    // carry over.
    SimulationState s = StateOfPositions(positions);
    const auto sample = [&](const TracedCurve& c, Rgb8 colour, Extended peak) {
        ZoomCurve z{colour, !c.singleSlit, {}};
        s.Wavelength = c.wavelength;
        s.SlitCount = c.singleSlit ? 1 : positions.slitCount;
        s.PeakIntensity = peak;
        const PhaseScales scales = PhaseScalesOf(s);
        for (std::size_t x = 0; x < z.relative.size(); ++x) {
            ComputePhasesFromSine(s, sines[x], scales);
            double intensity;
            // The double calculation is tried first; where it yields no value, the extended one
            // works from the same phases and leaves its result in the state.
            if (const std::optional<DoubleBoundedIntensity> fast = DoubleIntensityFromPhases(s)) {
                intensity = fast->value;
            } else {
                IntensityFromPhases(s);
                intensity = static_cast<double>(s.Intensity);
            }
            // Divided by the plot's common peak, not by the curve's own, so that a lamp's line
            // keeps its weight: a line of weight 0.5 reaches at most 0.5.
            z.relative[x] = intensity / static_cast<double>(CurvePeakIntensity);
        }
        return z;
    };
    std::vector<ZoomCurve> curves;
    for (const TracedCurve& c : drawn)
        curves.push_back(sample(c, TracedColour(c), PeakOf(c, source, lines)));
    // The sum relies on curves[i] belonging to drawn[i], so it has to be formed before anything
    // else is appended. Single-slit overlays are left out of it, and so is the second curve, which
    // is added afterwards.
    if (IsLamp(source) && curves.size() > 1) {
        ZoomCurve sum{Black, true, {}};
        for (std::size_t i = 0; i < curves.size(); ++i)
            if (!drawn[i].singleSlit)
                for (std::size_t x = 0; x < sum.relative.size(); ++x)
                    sum.relative[x] += curves[i].relative[x];
        curves.push_back(sum);
    }
    if (second) {
        curves.push_back(sample(*second, secondColour, CurvePeakIntensity));
        curves.back().mainCurve = false; // the reading rests on the bar's λ, as on the plot
    }
    return curves;
}

std::vector<OrderMark> MagnifiedMarks(const std::vector<OrderMark>& marks, Extended centre) {
    std::vector<OrderMark> shown;
    for (OrderMark m : marks) {
        // The arcsine, written with Atan2; it needs a sine between −1 and 1. Marks outside the
        // magnified range drop out, the others keep their order.
        const Extended s = m.sineOfAngle;
        if (const std::optional<int> column = MagnifiedColumn(centre, Atan2(s, Sqrt(1 - s * s)))) {
            m.column = *column;
            shown.push_back(m);
        }
    }
    return shown;
}

std::optional<int> NextMagnifiedMaximum(const ScrollPositions& positions, LightSource source,
                                        const LineTable& lines, Extended centre, int x, bool forward) {
    // Both edge columns are candidates from the start, so a step always ends somewhere until x is
    // on the edge itself.
    std::vector<int> columns{0, PlotWidth - 1};
    const Extended g = StateOfPositions(positions).GratingConstant;
    for (Extended wavelength : DrawnCurveWavelengths(positions, source, lines))
        for (const OrderMark& m : MagnifiedMarks(OrderMarks(g, wavelength), centre))
            columns.push_back(m.column);
    std::optional<int> next;
    // The nearest candidate strictly beyond x wins, so neither duplicates nor a maximum at x
    // itself can hold the reading in place. With maxima at 250 and 610 and x = 400, forward gives
    // 610 and backward 250.
    for (int c : columns)
        if (forward ? c > x && (!next || c < *next) : c < x && (!next || c > *next))
            next = c;
    return next;
}

// Backdrop entries are painted over by later ones, so the cover comes first. With both zooms on,
// the magnifier's label moves one text line down to clear the name of the scale. Without the
// magnifier the angle axis is unchanged, and only the line of θ = 0, hidden by the cover, is drawn
// again.
ZoomDrawings ZoomOverlay(const PlotZoom& zoom, const std::vector<ZoomCurve>& curves, bool projector,
                         std::string_view separator, const TextTranslator& translate) {
    ZoomDrawings z;
    // The curve area down to the row of zero, the plot's own curves hidden.
    z.backdrop.push_back(RectangleDrawing(DrawingArea::Plot, 0, 0, PlotWidth, ZeroIntensityRow + 1, White));
    const int small = projector ? ProjectorFontPixels(Pt8Pixels) : Pt8Pixels;
    if (zoom.scaled())
        AddIntensityAxis(z, zoom, small, separator);
    if (zoom.magnifierCentre)
        AddMagnifiedAngleAxis(z, *zoom.magnifierCentre,
                              zoom.scaled() ? TopRow + 3 + SansLineHeight(small) : TopRow + 2, projector,
                              separator, translate);
    else
        z.backdrop.push_back(VerticalLine(CenterColumn, 0, ZeroIntensityRow));
    const double width = projector ? ProjectorCurveWidth : 1;
    for (const ZoomCurve& c : curves) {
        CurvePolyline line{{}, c.colour, width};
        line.points.reserve(c.relative.size());
        // Half a pixel is added both ways, since the polyline runs through pixel centres while
        // columns and rows count from pixel edges.
        for (std::size_t x = 0; x < c.relative.size(); ++x)
            line.points.push_back({x + 0.5, ZoomedRow(zoom, c.relative[x]) + 0.5});
        z.curves.push_back(std::move(line));
    }
    return z;
}
