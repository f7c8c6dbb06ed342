/*
 * Turns a finished fit and its measurement rows into result texts and a small plot. FitFigure
 * first scans the rows for the grating constants, the highest order and the highest sine, fixes
 * both axis ends from them, and then maps orders and sines to pixels through px and py. A
 * grating's index in order of first appearance picks its colour and point shape, so lines and
 * points have to use the same list.
 */
#include "session/fit_figure.h"

#include "session/number_text.h"

#include <algorithm>
#include <cmath>

namespace {
// Lookups use this context, so it must equal the one in the QT_TRANSLATE_NOOP marks, which only
// flag the texts for extraction.
constexpr const char* Context = "Measurement";

std::string Text(const TextTranslator& translate, const char* german) {
    return Translated(translate, Context, german);
}

// The frame of the axes in figure pixels: the origin at (Left, Bottom).
constexpr int Left = 34, Right = 222, Top = 18, Bottom = 138;
constexpr int FontPixels = 11;
constexpr Rgb8 Black{0, 0, 0}, White{255, 255, 255};
// The points and lines of each grating constant, in the order first measured.
constexpr Rgb8 Colours[] = {{0, 0, 170}, {0, 120, 0}, {150, 0, 150}, {160, 80, 0}};
constexpr Rgb8 LineColour{200, 0, 0};

Drawing Label(std::string text, int x, int y, int w, TextAnchor anchor) {
    Drawing d;
    d.kind = DrawingKind::Text;
    d.area = DrawingArea::Figure;
    d.text = std::move(text);
    d.fontPixels = FontPixels;
    d.anchor = anchor;
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = SansLineHeight(FontPixels);
    return d;
}

// The smallest tenth at or above v, at least 0.1 and at most 1: sin θ never passes 1.
double TenthAbove(double v) {
    // Without the 1e-9, a product rounded a hair above a whole number would gain a tenth. 0.5275
    // gives ceil(5.275) / 10 = 0.6.
    return std::clamp(std::ceil(v * 10 - 1e-9) / 10, 0.1, 1.0);
}
} // namespace

std::string FitText(const WavelengthFit& fit, std::string_view separator, const TextTranslator& translate) {
    const std::string lambda = FixedText(fit.wavelengthNm, 1, separator);
    // A single point shows no scatter, so its fit carries no error and the text drops the ±.
    if (!fit.wavelengthErrorNm)
        return WithValue(Text(translate, QT_TRANSLATE_NOOP("Measurement", "λ aus der Geraden = %1 nm")),
                         lambda);
    return WithValues(Text(translate, QT_TRANSLATE_NOOP("Measurement", "λ aus der Geraden = %1 nm ± %2 nm")),
                      lambda, FixedText(*fit.wavelengthErrorNm, 1, separator));
}

std::string GratingFitText(const GratingFit& g, std::string_view separator, const TextTranslator& translate) {
    // 1000 µm to the millimetre: g = 3.331 µm gives 300.2, written as 300 lines.
    const std::string lines = IntegerText(static_cast<int>(std::lround(1000 / g.micrometres)));
    if (!g.errorMicrometres)
        return WithValues(
            Text(translate, QT_TRANSLATE_NOOP("Measurement", "g aus der Geraden = %1 µm (%2 Linien pro mm)")),
            FixedText(g.micrometres, 3, separator), lines);
    return WithValueList(
        Text(translate,
             QT_TRANSLATE_NOOP("Measurement", "g aus der Geraden = %1 µm ± %2 µm (%3 Linien pro mm)")),
        {FixedText(g.micrometres, 3, separator), FixedText(*g.errorMicrometres, 3, separator), lines});
}

Figure FitFigure(const std::vector<MeasurementRow>& rows, const WavelengthFit& fit,
                 std::string_view separator, const TextTranslator& translate, std::string result) {
    Figure f;
    f.kind = FigureKind::Fit;
    f.title = Text(translate, QT_TRANSLATE_NOOP("Measurement", "Gerade sin α gegen k"));
    f.width = FitFigureWidth;
    f.height = FitFigureHeight;
    // Below two rows the caller gets the title and size, with no drawings and no spoken text.
    if (rows.size() < 2)
        return f;
    std::vector<int> gratings;
    int orders = 1;
    double highest = 0;
    for (const MeasurementRow& r : rows) {
        if (std::find(gratings.begin(), gratings.end(), r.gratingPosition) == gratings.end())
            gratings.push_back(r.gratingPosition);
        orders = std::max(orders, r.order);
        highest = std::max(highest, r.sine);
    }
    // k from 0 to half an order beyond the highest measured; sin θ to the tenth above the highest
    // point or line end.
    const double kEnd = orders + 0.5;
    // A position counts hundredths of a µm, so ten times it is g in nm. With λ = 633 nm, position
    // 300 and orders up to 2, the line ends at 2.5 · 633 / 3000 = 0.5275 and the axis at 0.6.
    for (const int g : gratings)
        highest = std::max(highest, kEnd * fit.wavelengthNm / (g * 10.0));
    const double sineEnd = TenthAbove(highest);
    const auto px = [&](double k) { return Left + k / kEnd * (Right - Left); };
    // Pixel rows grow downwards, so the sine is taken off Bottom: 0 lands on 138, sineEnd on 18.
    const auto py = [&](double s) { return Bottom - s / sineEnd * (Bottom - Top); };

    f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, 0, 0, f.width, f.height, White));
    f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, Left, Top, 1, Bottom - Top + 1, Black));
    f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, Left, Bottom, Right - Left + 1, 1, Black));
    // The orders: every one, or every few where many were measured.
    const int kStep = std::max(1, (orders + 7) / 8);
    for (int k = 0; k <= orders; k += kStep) {
        const int x = static_cast<int>(std::lround(px(k)));
        f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, x, Bottom + 1, 1, 3, Black));
        // 21 pixels starting 10 to the left centre the number on its tick.
        f.drawings.push_back(Label(IntegerText(k), x - 10, Bottom + 5, 21, TextAnchor::TopCentre));
    }
    f.drawings.push_back(Label("k", Right + 5, Bottom - 6, 0, TextAnchor::TopLeft));
    // Six labels at most either way: 0 to 0.5 in tenths, 0 to 1 in fifths.
    const double sineStep = sineEnd <= 0.5 ? 0.1 : 0.2;
    // The margin keeps the last tick: 3 · 0.1 comes out slightly above 0.3 in binary.
    for (int i = 0; i * sineStep <= sineEnd + 1e-9; ++i) {
        const int y = static_cast<int>(std::lround(py(i * sineStep)));
        f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, Left - 3, y, 3, 1, Black));
        f.drawings.push_back(
            Label(FixedText(i * sineStep, 1, separator), 0, y - 6, Left - 5, TextAnchor::TopCentre));
    }
    f.drawings.push_back(Label("sin α", 2, 2, 0, TextAnchor::TopLeft));

    // One line per grating constant: sin θ = k · λ / g, ended where it leaves the frame.
    for (std::size_t i = 0; i < gratings.size(); ++i) {
        const double slope = fit.wavelengthNm / (gratings[i] * 10.0);
        // The axis already takes in the line ends unless it was held at 1, so the cut matters only
        // there: slope 0.633 with kEnd 3.5 would reach 2.2 and stops at k = 1 / 0.633 = 1.58
        // instead.
        const double k = slope * kEnd > sineEnd ? sineEnd / slope : kEnd;
        Drawing line;
        line.area = DrawingArea::Figure;
        // A lone line has a colour apart from its points; several lines each take the colour of
        // their own points.
        line.colour = gratings.size() == 1 ? LineColour : Colours[i % 4];
        line.width = 1.5;
        line.points = {{px(0), py(0)}, {px(k), py(slope * k)}};
        f.drawings.push_back(line);
    }
    for (const MeasurementRow& r : rows) {
        const std::size_t which = static_cast<std::size_t>(
            std::find(gratings.begin(), gratings.end(), r.gratingPosition) - gratings.begin());
        const int x = static_cast<int>(std::lround(px(r.order)));
        const int y = static_cast<int>(std::lround(py(r.sine)));
        const Rgb8 colour = Colours[which % 4];
        // Odd indices get triangles. The four colours hold two of each shape, so the fifth grating
        // constant looks like the first again.
        if (which % 2 == 0) {
            f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, x - 2, y - 2, 5, 5, colour));
            continue;
        }
        Drawing triangle;
        triangle.kind = DrawingKind::Triangle;
        triangle.area = DrawingArea::Figure;
        triangle.colour = colour;
        triangle.points = {{x - 3.0, y + 2.0}, {x + 3.0, y + 2.0}, {x + 0.0, y - 3.0}};
        f.drawings.push_back(triangle);
    }

    const std::string lambda = result.empty() ? FitText(fit, separator, translate) : result;
    // FitWavelength sets sineOnOrder for a single grating constant only; with several there is no
    // one slope against k to speak of.
    if (fit.sineOnOrder) {
        const OriginLine& m = *fit.sineOnOrder;
        const std::string slope =
            m.slopeError ? FixedText(m.slope, 5, separator) + " ± " + FixedText(*m.slopeError, 5, separator)
                         : FixedText(m.slope, 5, separator);
        f.spoken = WithValueList(
            Text(translate, QT_TRANSLATE_NOOP("Measurement", "%1 durch %2 Punkte: Steigung m = %3; %4")),
            {f.title, IntegerText(fit.points), slope, lambda});
    } else {
        f.spoken = WithValueList(
            Text(translate,
                 QT_TRANSLATE_NOOP("Measurement",
                                   "%1 durch %2 Punkte bei %3 Gitterkonstanten, je eine Gerade; %4")),
            {f.title, IntegerText(fit.points), IntegerText(fit.gratings), lambda});
    }
    return f;
}
