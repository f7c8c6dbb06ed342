/*
 * Builds the screen panel as a list of drawings and turns presses, drags and keys into changes of
 * the screen's distance and the ruler. ScreenScaleFor derives the mapping between centimetres and
 * pixels from the distance, and both the drawing and the pointer handling go through it, so a
 * press lands where the picture shows it. The ruler's ends are kept in millimetres on the screen,
 * not in pixels, and so outlast a change of scale. A press starts a drag, moves pull the far end,
 * and the release hands the ruler to Record, which adds a row to the log if the measurement
 * succeeds. Input returns the text a reader is to hear, empty when there is nothing to say.
 */
#include "session/screen_figure.h"

#include "model/sampling_grid.h"
#include "session/commands.h"
#include "session/number_text.h"
#include "session/session.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr const char* Context = "Screen";
constexpr int TextPixels = 13, LineStep = 18, LabelPixels = 12;
constexpr Rgb8 Black{0, 0, 0}, RulerColour{250, 225, 140}, EndColour{220, 0, 0}, ButtonFace{225, 225, 225},
    ButtonFrame{120, 120, 120};

std::string Tr(const TextTranslator& translate, const char* german) {
    return Translated(translate, Context, german);
}

// The widest angle the plot and the strip show: column 0 lies 500 columns from the centre.
const double WidestAngle = CenterColumn / static_cast<double>(PixelsPerRadian);

// Leaves the drawing's kind at its default, unlike Text, which has to set it.
Drawing Line(double x0, double y0, double x1, double y1, Rgb8 colour, double width) {
    Drawing d;
    d.area = DrawingArea::Figure;
    d.colour = colour;
    d.points = {{x0, y0}, {x1, y1}};
    d.width = width;
    return d;
}

// With TopCentre, x is the left edge of a box w wide in which the text is centred, not the centre
// itself; callers therefore pass the centre minus half the width.
Drawing Text(std::string text, int x, int y, int pixels, TextAnchor anchor = TextAnchor::TopLeft, int w = 0) {
    Drawing d;
    d.kind = DrawingKind::Text;
    d.area = DrawingArea::Figure;
    d.anchor = anchor;
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = SansLineHeight(pixels);
    d.text = std::move(text);
    d.fontPixels = pixels;
    return d;
}

std::string Centimetres(int mm, std::string_view separator) {
    return FixedText(mm / 10.0, 1, separator);
}

// The colours of the strip at each pixel column of the screen, runs of one colour as one
// rectangle: the column of the angle under it, nothing beyond the plot's angles.
void DrawLight(Figure& f, const ScreenScale& scale, const ScreenColors* colors) {
    // The black ground comes first, so black runs need no rectangle of their own, and without
    // colours the screen simply stays dark.
    f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, ScreenLeft, ScreenTop, ScreenPixels,
                                          ScreenBottom - ScreenTop, Black));
    if (!colors)
        return;
    const double centre = ScreenLeft + ScreenPixels / 2.0;
    int runStart = ScreenLeft;
    std::optional<Rgb8> run;
    // Emits the run that ends before pixel `end`, which is exclusive. Before the first pixel there
    // is no run yet, and nothing is drawn.
    const auto close = [&](int end) {
        if (run && !(run->r == 0 && run->g == 0 && run->b == 0))
            f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, runStart, ScreenTop, end - runStart,
                                                  ScreenBottom - ScreenTop, *run));
    };
    for (int p = ScreenLeft; p < ScreenLeft + ScreenPixels; ++p) {
        // Half a pixel is added to take the angle at the pixel's middle. Equal steps in cm are not
        // equal steps in angle, so neighbouring pixels may share a column or skip some.
        const int column = ColumnOnScreen((p + 0.5 - centre) / scale.pixelsPerCm, scale.distanceCm);
        Rgb8 c = Black;
        // The half width is rounded up beyond the plot's widest angle, so the outer pixels can
        // fall on columns without a colour; they stay black.
        if (column >= 1 && column <= 999) {
            const TScreenColor& s = (*colors)[static_cast<std::size_t>(column)];
            c = {static_cast<std::uint8_t>(s.R & 0xFF), static_cast<std::uint8_t>(s.G & 0xFF),
                 static_cast<std::uint8_t>(s.B & 0xFF)};
        }
        if (run && run->r == c.r && run->g == c.g && run->b == c.b)
            continue;
        // The old run must be closed before run and runStart are overwritten, since close reads
        // both.
        close(p);
        run = c;
        runStart = p;
    }
    // No colour change follows the last pixel, so the final run is closed by hand.
    close(ScreenLeft + ScreenPixels);
}

// The cm scale under the screen: a tick every tickCm, every fifth longer and labelled.
void DrawScale(Figure& f, const ScreenScale& scale, std::string_view separator) {
    f.drawings.push_back(
        Line(ScreenLeft, ScreenBottom + 0.5, ScreenLeft + ScreenPixels, ScreenBottom + 0.5, Black, 1));
    // The half width is a whole number of labels and a label is five ticks, so the quotient is
    // whole up to floating-point error; rounding keeps that error from costing the last tick.
    const int ticks = static_cast<int>(std::lround(scale.halfWidthCm / scale.tickCm));
    // Five ticks make one label step. Only the 0.5 cm step needs a decimal; all larger steps are
    // whole centimetres.
    const int decimals = scale.tickCm * 5 < 1 ? 1 : 0;
    for (int i = -ticks; i <= ticks; ++i) {
        const double x = std::round(scale.pixelOf(i * scale.tickCm)) + 0.5;
        // Counting from the centre puts a label on 0, and the remainder test holds for negative i
        // too. Both outermost ticks are labelled, because the tick count is a multiple of five.
        const bool major = i % 5 == 0;
        f.drawings.push_back(Line(x, ScreenBottom, x, ScreenBottom + (major ? 10 : 5), Black, 1));
        if (major)
            f.drawings.push_back(Text(FixedText(i * scale.tickCm, decimals, separator),
                                      static_cast<int>(x) - 20, ScreenBottom + 12, LabelPixels,
                                      TextAnchor::TopCentre, 40));
    }
    f.drawings.push_back(Text("cm", ScreenLeft + ScreenPixels + 2, ScreenBottom + 12, LabelPixels));
}

void DrawRuler(Figure& f, const ScreenScale& scale, const Ruler& ruler, std::string_view separator) {
    if (!ruler.laid)
        return;
    const double a = scale.pixelOf(ruler.startMm / 10.0), b = scale.pixelOf(ruler.endMm / 10.0);
    // A ruler drawn to the left has its end before its start, so the edges are sorted before the
    // width is taken.
    const int left = static_cast<int>(std::round(std::min(a, b))),
              right = static_cast<int>(std::round(std::max(a, b)));
    // Right after a press both ends coincide; the minimum width of one pixel keeps the ruler
    // visible.
    f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, left, RulerTop, std::max(right - left, 1),
                                          RulerBottom - RulerTop, RulerColour));
    // Its centimetre marks, where they stand apart.
    if (scale.pixelsPerCm >= 4)
        for (int mm = (std::min(ruler.startMm, ruler.endMm) + 9) / 10 * 10;
             mm <= std::max(ruler.startMm, ruler.endMm); mm += 10) {
            const double x = std::round(scale.pixelOf(mm / 10.0)) + 0.5;
            f.drawings.push_back(Line(x, RulerTop, x, RulerTop + 7, Black, 1));
        }
    // The end lines start at the top of the screen, not at the ruler, so that each end can be set
    // against a maximum in the light.
    for (const double x : {a, b})
        f.drawings.push_back(Line(x, ScreenTop, x, RulerBottom, EndColour, 2));
    const int middle = (left + right) / 2;
    f.drawings.push_back(Text(Centimetres(ruler.readingMm(), separator) + " cm", middle - 60, RulerBottom + 3,
                              TextPixels, TextAnchor::TopCentre, 120));
}
} // namespace

// Zero lies in the middle of the screen, at pixel 420, and positions to the left are negative.
// With 10 pixels per cm, −3 cm falls on pixel 390.
double ScreenScale::pixelOf(double centimetres) const {
    return ScreenLeft + ScreenPixels / 2.0 + centimetres * pixelsPerCm;
}

// The inverse of pixelOf, rounded to whole millimetres. With 10 pixels per cm and a half width of
// 40 cm, x = 455 gives 35 mm, while x = 900 would give 480 mm and is held at 400. The scale must
// come from ScreenScaleFor: a default one has zero pixels per cm, by which this divides.
int ScreenScale::millimetresAt(int x) const {
    const double mm = (x - (ScreenLeft + ScreenPixels / 2.0)) / pixelsPerCm * 10;
    const int edge = static_cast<int>(std::lround(halfWidthCm * 10));
    return std::clamp(static_cast<int>(std::lround(mm)), -edge, edge);
}

ScreenScale ScreenScaleFor(int distanceCm) {
    // Labels every 0,5 … 100 cm, at most eight of them either side of the centre.
    const double widest = distanceCm * std::tan(WidestAngle);
    double label = 0.5;
    // Takes the smallest step that needs no more than eight labels per side; if none does, 100 cm
    // remains. For a widest position of 37.3 cm, 2 cm would need 19 labels and 5 cm needs 8, so
    // the label step is 5 cm. The 1e-9 keeps rounding error from adding a label when the quotient
    // is already whole.
    for (const double step : {0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
        label = step;
        if (std::ceil(widest / step - 1e-9) <= 8)
            break;
    }
    ScreenScale s;
    s.distanceCm = distanceCm;
    // In that example the half width becomes 8 · 5 = 40 cm, a tick is 1 cm, and 400 pixels per
    // side give 10 pixels per cm.
    s.halfWidthCm = std::ceil(widest / label - 1e-9) * label;
    s.tickCm = label / 5;
    s.pixelsPerCm = ScreenPixels / 2.0 / s.halfWidthCm;
    return s;
}

// The row of buttons is aligned to the screen's right edge: it is 4 · 44 + 3 · 6 = 194 pixels
// wide, so the first starts at 626, each next one 50 further on, and the last ends at 820. Drawing
// and hit test both call this and cannot drift apart.
int DistanceButtonLeft(int index) {
    constexpr int all = 4 * ButtonWidth + 3 * ButtonGap;
    return ScreenFigureWidth - ScreenLeft - all + index * (ButtonWidth + ButtonGap);
}

std::string RulerText(const Ruler& ruler, std::string_view separator, const TextTranslator& translate) {
    if (!ruler.laid)
        return Tr(translate, QT_TRANSLATE_NOOP("Screen", "Lineal nicht angelegt"));
    return WithValueList(
        Tr(translate, QT_TRANSLATE_NOOP("Screen", "Lineal von %1 cm bis %2 cm, Ablesung %3 cm")),
        {Centimetres(ruler.startMm, separator), Centimetres(ruler.endMm, separator),
         Centimetres(ruler.readingMm(), separator)});
}

std::string DistanceText(int distanceCm, const TextTranslator& translate) {
    return WithValue(Tr(translate, QT_TRANSLATE_NOOP("Screen", "Schirmabstand e = %1 cm")),
                     IntegerText(distanceCm));
}

// Depends only on the view, so the same view gives the same figure. Order matters in the list:
// later drawings lie over earlier ones, as the button faces over their frames and the ruler's end
// lines over the light.
Figure ScreenFigure(const ScreenView& view, std::string_view separator, const TextTranslator& translate) {
    const ScreenScale scale = ScreenScaleFor(view.distanceCm);
    Figure f;
    f.kind = FigureKind::Screen;
    f.title = Tr(translate, QT_TRANSLATE_NOOP("Screen", "Schirm"));
    f.width = ScreenFigureWidth;

    f.drawings.push_back(
        Text(DistanceText(view.distanceCm, translate), ScreenLeft, ButtonTop + 5, TextPixels + 1));
    for (int i = 0; i < 4; ++i) {
        const int x = DistanceButtonLeft(i);
        f.drawings.push_back(
            RectangleDrawing(DrawingArea::Figure, x, ButtonTop, ButtonWidth, ButtonHeight, ButtonFrame));
        // Inset by one pixel on each side, which leaves the rectangle beneath showing as the
        // frame.
        f.drawings.push_back(RectangleDrawing(DrawingArea::Figure, x + 1, ButtonTop + 1, ButtonWidth - 2,
                                              ButtonHeight - 2, ButtonFace));
        // The sign is written as a typographic minus or a plus, so only the magnitude goes through
        // the number formatting.
        const int step = DistanceSteps[i];
        f.drawings.push_back(Text((step < 0 ? "−" : "+") + IntegerText(std::abs(step)), x, ButtonTop + 5,
                                  TextPixels, TextAnchor::TopCentre, ButtonWidth));
    }
    DrawLight(f, scale, view.colors);
    DrawScale(f, scale, separator);
    DrawRuler(f, scale, view.ruler, separator);

    std::vector<std::string> lines{
        RulerText(view.ruler, separator, translate),
        Tr(translate,
           QT_TRANSLATE_NOOP("Screen", "Ziehen: Lineal anlegen, Loslassen: ablesen. ←/→: ein Ende um "
                                       "1 mm (Umschalt: 1 cm), Pos1/Ende: welches Ende.")),
        Tr(translate,
           QT_TRANSLATE_NOOP("Screen", "↑/↓: e um 1 cm, Bild↑/Bild↓: um 10 cm. Eingabe: ins Messprotokoll.")),
    };
    // The hint takes the command's name and key from the command table, so it follows changes made
    // there.
    if (!view.measuring)
        lines.push_back(WithValues(
            Tr(translate,
               QT_TRANSLATE_NOOP("Screen", "„%1“ (%2) einschalten, um Ablesungen ins Messprotokoll zu "
                                           "übernehmen.")),
            CommandText(CommandRowOf(Command::Measuring), translate),
            KeyText(CommandRowOf(Command::Measuring).key, translate)));
    int y = RulerBottom + 26;
    for (const std::string& line : lines) {
        f.drawings.push_back(Text(line, ScreenLeft, y, TextPixels));
        y += LineStep;
    }
    // The height follows the number of text lines: three lines end at y = 264 and give 270 pixels,
    // the measuring hint adds another 18.
    f.height = y + 6;
    // The scale is symmetric, so %2 stands twice in the text and three values fill four places.
    f.spoken = WithValueList(
        Tr(translate,
           QT_TRANSLATE_NOOP("Screen", "Schirm im Abstand e = %1 cm, Skala von −%2 cm bis %2 cm. %3")),
        {IntegerText(view.distanceCm),
         FixedText(scale.halfWidthCm, scale.halfWidthCm < 10 ? 1 : 0, separator),
         RulerText(view.ruler, separator, translate)});
    return f;
}

// --- the rules on the session ---

bool ScreenRules::Open(const Session& s) {
    return s.lab_.screen.open_;
}

// The colours are passed as a pointer into the session, not copied, and only while the strip shows
// a pattern; otherwise the null pointer makes DrawLight leave the screen black.
Figure ScreenRules::Make(const Session& s) {
    const ScreenTool& t = s.lab_.screen;
    return ScreenFigure({t.distanceCm_, t.ruler_,
                         s.stripState() == StripState::Pattern ? &s.painted_ : nullptr,
                         s.lab_.measuring.on()},
                        s.separator_, s.translate);
}

// Ending the drag here keeps a later move or release from continuing it. Distance, ruler and log
// are left as they are for the next opening.
void ScreenRules::Close(Session& s) {
    s.lab_.screen.open_ = false;
    s.lab_.screen.dragging_ = false;
}

namespace {
// e stepped within its range; the ruler stays where it lies, within the screen.
std::string StepDistance(int& distance, Ruler& ruler, int step, const TextTranslator& translate) {
    // The ruler's millimetres are kept, so its pixels move with the new scale. A smaller distance
    // can narrow the screen: if the half width falls from 40 to 35 cm, an end at 380 mm is pulled
    // to 350, and stepping back does not restore it.
    distance = std::clamp(distance + step, ScreenMinimumCm, ScreenMaximumCm);
    const int edge = static_cast<int>(std::lround(ScreenScaleFor(distance).halfWidthCm * 10));
    ruler.startMm = std::clamp(ruler.startMm, -edge, edge);
    ruler.endMm = std::clamp(ruler.endMm, -edge, edge);
    return DistanceText(distance, translate);
}
} // namespace

// Pointer phases are answered inside the first switch; only a key press leaves it and reaches the
// second.
std::string ScreenRules::Input(Session& s, const FigureInput& in) {
    ScreenTool& t = s.lab_.screen;
    Ruler& ruler = t.ruler_;
    const ScreenScale scale = ScreenScaleFor(t.distanceCm_);
    const int edge = static_cast<int>(std::lround(scale.halfWidthCm * 10));
    switch (in.phase) {
    case FigurePhase::Down: {
        // The buttons end above the screen's top edge, so they cannot overlap the ruler's area.
        // Returning here without starting a drag means the release after a button press records
        // nothing.
        for (int i = 0; i < 4; ++i)
            if (in.x >= DistanceButtonLeft(i) && in.x < DistanceButtonLeft(i) + ButtonWidth &&
                in.y >= ButtonTop && in.y < ButtonTop + ButtonHeight)
                return StepDistance(t.distanceCm_, ruler, DistanceSteps[i], s.translate);
        // Accepts the light, the scale, the ruler's band and the reading below it. x needs no
        // test, as millimetresAt holds it within the screen.
        if (in.y < ScreenTop || in.y > RulerBottom + 20)
            return {};
        // A press lays the ruler anew from there; the keys refine either end afterwards.
        ruler.startMm = ruler.endMm = scale.millimetresAt(in.x);
        ruler.laid = true;
        ruler.keysMoveStart = false;
        t.dragging_ = true;
        return {};
    }
    case FigurePhase::Move:
        if (t.dragging_)
            ruler.endMm = scale.millimetresAt(in.x);
        return {};
    case FigurePhase::Up:
        // A release counts only after a press that laid the ruler, so one press gives at most one
        // record.
        if (!t.dragging_)
            return {};
        // The release position is taken too, since the pointer may have travelled since the last
        // move.
        ruler.endMm = scale.millimetresAt(in.x);
        t.dragging_ = false;
        return Record(s);
    case FigurePhase::Close:
        return {};
    case FigurePhase::Key:
        break;
    }
    switch (in.key) {
    case FigureKey::Left:
    case FigureKey::Right: {
        // Without a ruler, an arrow key first lays one of zero length at the centre and then moves
        // its end, so the keyboard alone can measure.
        if (!ruler.laid)
            ruler = Ruler{0, 0, true, false};
        // A reference, so that the step below changes the ruler itself.
        int& end = ruler.keysMoveStart ? ruler.startMm : ruler.endMm;
        end = std::clamp(end + (in.key == FigureKey::Left ? -1 : 1) * (in.wide ? 10 : 1), -edge, edge);
        return RulerText(ruler, s.separator_, s.translate);
    }
    case FigureKey::Home:
    case FigureKey::End:
        if (!ruler.laid)
            ruler = Ruler{0, 0, true, false};
        // Only chooses which end the arrows move; the choice holds until the other key or a new
        // press, which returns it to the end.
        ruler.keysMoveStart = in.key == FigureKey::Home;
        return Tr(s.translate, ruler.keysMoveStart
                                   ? QT_TRANSLATE_NOOP("Screen", "Pfeiltasten: Anfang des Lineals")
                                   : QT_TRANSLATE_NOOP("Screen", "Pfeiltasten: Ende des Lineals")) +
               ", " + RulerText(ruler, s.separator_, s.translate);
    case FigureKey::Up:
    case FigureKey::Down:
    case FigureKey::PageUp:
    case FigureKey::PageDown: {
        const int step = in.key == FigureKey::Up       ? 1
                         : in.key == FigureKey::Down   ? -1
                         : in.key == FigureKey::PageUp ? 10
                                                       : -10;
        return StepDistance(t.distanceCm_, ruler, step, s.translate);
    }
    case FigureKey::Enter:
        return Record(s);
    }
    return {};
}

// Reached by a release and by Enter. The reading is returned in every case but success, where the
// new row's text takes its place.
std::string ScreenRules::Record(Session& s) {
    ScreenTool& t = s.lab_.screen;
    const std::string reading = RulerText(t.ruler_, s.separator_, s.translate);
    if (!s.lab_.measuring.on() || !s.activated_)
        return reading;
    const RulerResult result =
        RulerMeasurement(t.ruler_, t.distanceCm_, s.controls_.positions, s.controls_.source, s.Lines);
    // A refused ruler adds nothing to the log; the reason follows the reading.
    if (!result.row)
        return reading + ". " + RulerRefusalText(result.refusal, s.translate);
    t.log_.add(*result.row);
    return ScreenRowText(*result.row, s.separator_, s.translate);
}
