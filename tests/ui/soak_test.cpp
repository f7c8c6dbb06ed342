// A long seeded run of random user actions on the window: scroll bars worked with the mouse
// (arrows, track, thumb drags) and the keyboard, every light source, the check box, every
// button, and the pointer over the plot, the strip and the background. After each action the
// window must show what the actions alone say it should (ExpectedWindow), with the plot and
// the strip equal to the core's own results for that state (CoreReference).
//
// GITTER_SOAK_SEED and GITTER_SOAK_ACTIONS replace the seed and the number of actions; a
// failure names the seed, the action's number and what it was, and the actions before it.
#include "model/wavelength_color.h"
#include "session/parameters.h"
#include "tests/test_pictures.h"
#include "tests/ui/core_reference.h"
#include "tests/ui/expected_window.h"
#include "tests/ui/started_form.h"
#include "tests/ui/user_input.h"
#include "ui/panel.h"
#include "ui/plot_area.h"
#include "ui/shape.h"
#include "ui/strip_area.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr std::uint64_t DefaultSeed = 20261215;
constexpr int DefaultActions = 3000;
constexpr int HistoryShown = 12;    // actions listed before a failing one
constexpr int MaxDragMoves = 6;     // pointer moves per thumb drag (none: pressed and released in place)
constexpr int DragOvershoot = 12;   // pixels a drag may go past either end of a bar
constexpr int PointerAttempts = 50; // tries to land a random point in a region
constexpr int DoubleClickOdds = 4;  // one arrow click in so many is a double click

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// mt19937_64's sequence is fixed by the standard, and the reduction below is our own, so a
// seed replays the same actions with any standard library.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool coin() { return below(2) == 0; }
    QPoint in(const QRect& r) { return {between(r.left(), r.right()), between(r.top(), r.bottom())}; }

  private:
    std::mt19937_64 engine_;
};

// Counts the times the progress bar is shown: once per white-light strip computation.
struct ShowCounter : QObject {
    int shows = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        shows += e->type() == QEvent::Show;
        return false;
    }
};

struct Soak {
    Soak(TForm1& f, std::uint64_t seed) : form(f), dice(seed) {}

    TForm1& form;
    Dice dice;
    ExpectedWindow expected;
    CoreReference reference;
    bool clipboardUsable = false;
    QStringList messages;
    ShowCounter progress;
    std::map<std::string, int> performed;
    std::string doing; // the action under way, for the failure message
    // White-light strips and progress bar showings up to the last check.
    int whiteStripsChecked = 0;
    int progressShowsChecked = 0;

    // Everything the user sees against the expectation, `moment` saying when within the action.
    void Check(const std::string& moment);

    ScrollBar* bar(Parameter p) const {
        ScrollBar* const bars[] = {form.ScrollBar1, form.ScrollBar2, form.ScrollBar3, form.ScrollBar4};
        return bars[static_cast<int>(p)];
    }
    // The bars the mouse can reach: the wavelength bar lies under its cover except in
    // monochromatic light.
    Parameter mouseBar() {
        if (!expected.wavelengthCovered())
            return AllParameters[dice.below(4)];
        const Parameter reachable[] = {Parameter::GratingConstant, Parameter::SlitWidth,
                                       Parameter::SlitCount};
        return reachable[dice.below(3)];
    }
    QRect inWindow(const QWidget* w) const { return {w->mapTo(&form, QPoint(0, 0)), w->size()}; }
};

int Clamped(Parameter p, int position) {
    return std::clamp(position, ScaleOf(p).minimum, ScaleOf(p).maximum);
}

std::string Name(const QWidget* w) {
    return w->objectName().toStdString();
}

std::string Move(int from, int to) {
    return " (" + std::to_string(from) + " -> " + std::to_string(to) + ")";
}

// --- the actions; each first says in s.doing what it does, for a failure message ---

void ClickArrow(Soak& s) {
    const Parameter p = s.mouseBar();
    ScrollBar* bar = s.bar(p);
    const bool up = s.dice.coin();
    // A fast second click arrives as a double click, which the bar takes as one more press.
    const bool twice = s.dice.below(DoubleClickOdds) == 0;
    const int from = s.expected.position(p);
    const int once = Clamped(p, from + (up ? 1 : -1));
    const int to = twice ? Clamped(p, once + (up ? 1 : -1)) : once;
    const QPoint at =
        s.dice.in(ScrollBarPart(*bar, up ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine));
    s.doing = std::string(up ? "right" : "left") + " arrow of " + Name(bar) +
              (twice ? " double-clicked" : "") + Move(from, to);
    PressLeft(bar, at);
    s.expected.MoveBar(p, once);
    s.Check("while the button is held");
    ReleaseLeft(bar, at);
    s.expected.EndScroll(p);
    if (!twice)
        return;
    s.Check("after the first click");
    DoubleClickLeft(bar, at);
    s.expected.MoveBar(p, to);
    s.Check("while the second click is held");
    ReleaseLeft(bar, at);
    s.expected.EndScroll(p);
}

void ClickTrack(Soak& s) {
    const Parameter p = s.mouseBar();
    ScrollBar* bar = s.bar(p);
    const QRect add = ScrollBarPart(*bar, QStyle::SC_ScrollBarAddPage);
    const QRect sub = ScrollBarPart(*bar, QStyle::SC_ScrollBarSubPage);
    // At an end the thumb leaves no track on that side.
    const bool up = sub.isEmpty() || (!add.isEmpty() && s.dice.coin());
    const int from = s.expected.position(p);
    const int to = Clamped(p, from + (up ? 1 : -1) * ScaleOf(p).largeChange);
    const QPoint at = s.dice.in(up ? add : sub);
    s.doing = std::string(up ? "track right of the thumb of " : "track left of the thumb of ") + Name(bar) +
              Move(from, to);
    PressLeft(bar, at);
    s.expected.MoveBar(p, to);
    s.Check("while the button is held");
    ReleaseLeft(bar, at);
    s.expected.EndScroll(p);
}

void PressKey(Soak& s) {
    // The keyboard reaches every bar through the tab order, the covered wavelength bar too.
    const Parameter p = AllParameters[s.dice.below(4)];
    ScrollBar* bar = s.bar(p);
    const ScrollScale& scale = ScaleOf(p);
    const int from = s.expected.position(p);
    const struct {
        Qt::Key key;
        const char* name;
        int to;
    } keys[] = {
        {Qt::Key_Right, "Right", from + 1},
        {Qt::Key_Down, "Down", from + 1},
        {Qt::Key_Left, "Left", from - 1},
        {Qt::Key_Up, "Up", from - 1},
        {Qt::Key_PageDown, "PageDown", from + scale.largeChange},
        {Qt::Key_PageUp, "PageUp", from - scale.largeChange},
        {Qt::Key_Home, "Home", scale.minimum},
        {Qt::Key_End, "End", scale.maximum},
    };
    const auto& k = keys[s.dice.below(static_cast<int>(std::size(keys)))];
    const int to = Clamped(p, k.to);
    s.doing = std::string("key ") + k.name + " on " + Name(bar) + Move(from, to);
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, k.key); // a key press is a whole scroll action, its end included
    s.expected.MoveBar(p, to);
    s.expected.EndScroll(p);
}

void DragThumb(Soak& s) {
    const Parameter p = s.mouseBar();
    ScrollBar* bar = s.bar(p);
    const QRect thumb = ScrollBarPart(*bar, QStyle::SC_ScrollBarSlider);
    const QPoint grab = s.dice.in(thumb);
    const int grabOffset = grab.x() - thumb.x();
    const int reach = std::min(DragOvershoot, DragReach(*bar));
    s.doing = "thumb of " + Name(bar) + " pressed at " + std::to_string(s.expected.position(p));
    PressLeft(bar, grab);
    s.Check("thumb pressed");
    // Sometimes the thumb is released where it was pressed: a scroll action that moved nothing.
    QPoint at = grab;
    const int moves = s.dice.between(0, MaxDragMoves);
    for (int i = 0; i < moves; ++i) {
        at = {s.dice.between(-reach, bar->width() - 1 + reach), s.dice.between(0, bar->height() - 1)};
        const int to = DraggedThumbPosition(*bar, at.x(), grabOffset);
        s.doing += ", dragged to " + std::to_string(to) + " (x = " + std::to_string(at.x()) + ")";
        DragLeftTo(bar, at);
        s.expected.MoveBar(p, to);
        s.Check("while dragging");
    }
    s.doing += ", released";
    ReleaseLeft(bar, at);
    s.expected.EndScroll(p);
}

void SelectSource(Soak& s) {
    // White light comes up more often than its share: its strip is the slow computation
    // whose start, interruption and offer the handlers must get right.
    const struct {
        QRadioButton* button;
        LightSource source;
        int weight;
    } sources[] = {
        {s.form.RadioButton1, LightSource::Monochromatic, 2}, {s.form.RadioButton2, LightSource::White, 3},
        {s.form.RadioButton5, LightSource::Lamp1, 1},         {s.form.RadioButton4, LightSource::Lamp2, 1},
        {s.form.RadioButton3, LightSource::Lamp3, 1},         {s.form.RadioButton6, LightSource::Lamp4, 1},
        {s.form.RadioButton7, LightSource::Lamp5, 1},         {s.form.RadioButton8, LightSource::Lamp6, 1},
    };
    int total = 0;
    for (const auto& c : sources)
        total += c.weight;
    int roll = s.dice.below(total);
    for (const auto& c : sources) {
        if ((roll -= c.weight) >= 0)
            continue;
        s.doing = "source " + Name(c.button) + " \"" + c.button->text().toStdString() + "\"";
        QTest::mouseClick(c.button, Qt::LeftButton, {}, QPoint(8, 8));
        s.expected.SelectSource(c.source);
        return;
    }
}

void ClickCheckBox(Soak& s) {
    s.doing = s.expected.singleSlit ? "check box cleared" : "check box ticked";
    QTest::mouseClick(s.form.CheckBox1, Qt::LeftButton, {}, QPoint(6, 8));
    s.expected.ToggleSingleSlit();
}

void ComputeSpectrum(Soak& s) {
    s.doing = "Spektrum berechnen";
    QTest::mouseClick(s.form.Button1, Qt::LeftButton);
    s.expected.ComputeSpectrum();
}

void Redraw(Soak& s) {
    s.doing = "neu zeichnen";
    QTest::mouseClick(s.form.Button2, Qt::LeftButton);
    s.expected.FullRedraw();
}

void Export(Soak& s) {
    s.doing = "Bilder --> Zwischenablage";
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::mouseClick(s.form.Button3, Qt::LeftButton);
    // The clipboard holds the plot and the strip exactly as the window shows them.
    const QImage picture = clipboard->image().convertToFormat(QImage::Format_RGB32);
    const QImage plot = s.form.Panel1->grab(s.form.PaintBox1->geometry()).toImage();
    const QImage strip = s.form.Panel2->grab(s.form.PaintBox2->geometry()).toImage();
    EXPECT_EQ(picture.copy(0, 0, 1000, 400), plot.convertToFormat(QImage::Format_RGB32)) << "plot rows";
    EXPECT_EQ(picture.copy(0, 420, 1000, 86), strip.convertToFormat(QImage::Format_RGB32)) << "strip rows";
}

void OpenInfo(Soak& s) {
    s.doing = "Info";
    QTest::mouseClick(s.form.Button4, Qt::LeftButton);
    s.expected.OpenInfo();
}

void ScrollInfo(Soak& s) {
    s.doing = "info page scrolled down";
    QScrollBar* bar = s.form.ScrollBox1->verticalScrollBar();
    QTest::keyClick(bar, s.dice.coin() ? Qt::Key_PageDown : Qt::Key_Down);
    s.expected.ScrollInfoDown(bar->maximum() > 0);
}

void LeaveInfo(Soak& s) {
    s.doing = "Zurück";
    QTest::mouseClick(s.form.Button5, Qt::LeftButton);
    s.expected.FullRedraw();
}

// A point of `area` (window coordinates) that none of `covers` hides.
QPoint Uncovered(Soak& s, const QRect& area, const std::vector<QRect>& covers) {
    for (int attempt = 0; attempt < PointerAttempts; ++attempt) {
        const QPoint p = s.dice.in(area);
        if (std::none_of(covers.begin(), covers.end(), [p](const QRect& c) { return c.contains(p); }))
            return p;
    }
    ADD_FAILURE() << "no uncovered point found";
    return area.topLeft();
}

void MovePointer(Soak& s) {
    TForm1& f = s.form;
    const std::vector<QRect> panels = {s.inWindow(f.Panel1), s.inWindow(f.Panel2), s.inWindow(f.Panel3),
                                       s.inWindow(f.Panel6)};
    const auto where = [](QPoint p) { return std::to_string(p.x()) + "," + std::to_string(p.y()); };
    const int region = s.dice.below(4);
    if (s.expected.infoShown && s.dice.coin()) {
        const QPoint at = s.dice.in(s.inWindow(f.Panel6));
        s.doing = "pointer over the info page at " + where(at);
        ::MovePointer(&f, at);
    } else if (s.expected.infoShown || region == 0) {
        const QPoint at = Uncovered(s, f.rect(), panels);
        s.doing = "pointer over the window background at " + where(at);
        ::MovePointer(&f, at);
        s.expected.PointerOverBackground();
    } else if (region == 1) {
        const QRect plot = s.inWindow(f.Image1);
        std::vector<QRect> covers = {s.inWindow(f.Panel4)};
        if (s.expected.angleShown)
            covers.push_back(s.inWindow(f.Edit5));
        if (s.expected.intensityShown)
            covers.push_back(s.inWindow(f.Edit6));
        const QPoint at = Uncovered(s, plot, covers);
        const QPoint local = at - plot.topLeft();
        s.doing = "pointer over the plot at " + where(local);
        ::MovePointer(&f, at);
        s.expected.PointerOverPlot(local.x(), local.y());
    } else if (region == 2) {
        const QRect strip = s.inWindow(f.PaintBox2);
        std::vector<QRect> covers;
        if (s.expected.offerShown)
            covers.push_back(s.inWindow(f.Button1));
        const QPoint at = Uncovered(s, strip, covers);
        s.doing = "pointer over the strip at " + where(at - strip.topLeft());
        ::MovePointer(&f, at);
        s.expected.PointerOverStrip(at.x() - strip.x());
    } else {
        // The controls take the pointer themselves; the readouts stay as they are.
        const QPoint at = s.dice.in(s.inWindow(f.Panel3));
        s.doing = "pointer over the controls at " + where(at);
        ::MovePointer(&f, at);
    }
}

struct Action {
    const char* kind;
    int weight;
    bool (*possible)(const Soak&);
    void (*perform)(Soak&);
};

bool OnMainPage(const Soak& s) {
    return !s.expected.infoShown;
}

// The mix: scroll actions most (each kind runs the end-of-scroll logic differently), the
// pointer often (cheap), the computing buttons less. White-light strips come from a source
// change to white, "Spektrum berechnen", and a full redraw in white light.
const Action Actions[] = {
    {"arrow", 14, OnMainPage, ClickArrow},
    {"track", 10, OnMainPage, ClickTrack},
    {"key", 14, OnMainPage, PressKey},
    {"drag", 8, OnMainPage, DragThumb},
    {"source", 8, OnMainPage, SelectSource},
    {"check box", 4, [](const Soak& s) { return OnMainPage(s) && s.expected.checkBoxShown(); },
     ClickCheckBox},
    {"Spektrum berechnen", 8, [](const Soak& s) { return OnMainPage(s) && s.expected.offerShown; },
     ComputeSpectrum},
    {"neu zeichnen", 2, OnMainPage, Redraw},
    {"export", 2, [](const Soak& s) { return OnMainPage(s) && s.clipboardUsable; }, Export},
    {"Info", 2, OnMainPage, OpenInfo},
    {"info scroll", 3, [](const Soak& s) { return s.expected.infoShown; }, ScrollInfo},
    {"Zurück", 4, [](const Soak& s) { return s.expected.infoShown; }, LeaveInfo},
    {"pointer", 15, [](const Soak&) { return true; }, MovePointer},
};

const Action& Choose(Soak& s) {
    int total = 0;
    for (const Action& a : Actions)
        total += a.possible(s) ? a.weight : 0;
    int roll = s.dice.below(total);
    for (const Action& a : Actions)
        if (a.possible(s) && (roll -= a.weight) < 0)
            return a;
    return Actions[std::size(Actions) - 1];
}

// --- the checks, after every action and between the steps of a scroll action ---

// The strip as the user sees it (the black panel, the painted columns, the button over
// them), against the expected colours or, for a cleared strip, black. Column 0 is the
// panel's light edge and row 0 stays black; both belong to the panel, not to the colours.
std::string StripDifferences(Soak& s) {
    TForm1& f = s.form;
    const QImage shown =
        f.Panel2->grab(f.PaintBox2->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    if (s.expected.stripPainted) {
        const ScreenColors& colors = s.reference.Strip(s.expected);
        for (int y = 1; y < expected.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(expected.scanLine(y));
            for (int x = 1; x < expected.width(); ++x)
                row[x] = qRgb(colors[x].R & 0xFF, colors[x].G & 0xFF, colors[x].B & 0xFF);
        }
    }
    // Painted alike in both, so that only the colours are compared: the panel's light edge
    // in column 0 (checked on its own below) and "Spektrum berechnen" lying over the strip.
    std::vector<QRect> notColours = {QRect(0, 0, 1, shown.height())};
    if (s.expected.offerShown)
        notColours.push_back(f.Button1->geometry().translated(-f.PaintBox2->pos()));
    QImage masked = shown;
    for (QImage* picture : {&masked, &expected}) {
        QPainter painter(picture);
        for (const QRect& r : notColours)
            painter.fillRect(r, Qt::magenta);
    }
    std::string edge;
    for (int y = 1; y < shown.height() && edge.empty(); ++y)
        if (shown.pixel(0, y) != qRgb(255, 255, 255))
            edge = "column 0 is not the panel's light edge at row " + std::to_string(y);
    const std::string columns = PixelDifferences(masked, expected);
    return edge.empty() ? columns : edge + "; " + columns;
}

void CheckWindow(Soak& s) {
    TForm1& f = s.form;
    const ExpectedWindow& e = s.expected;

    // Exactly one source, the one chosen last.
    const std::pair<QRadioButton*, LightSource> sources[] = {
        {f.RadioButton1, LightSource::Monochromatic}, {f.RadioButton2, LightSource::White},
        {f.RadioButton5, LightSource::Lamp1},         {f.RadioButton4, LightSource::Lamp2},
        {f.RadioButton3, LightSource::Lamp3},         {f.RadioButton6, LightSource::Lamp4},
        {f.RadioButton7, LightSource::Lamp5},         {f.RadioButton8, LightSource::Lamp6},
    };
    int selected = 0;
    for (const auto& [button, source] : sources) {
        selected += button->isChecked();
        EXPECT_EQ(button->isChecked(), source == e.source) << Name(button);
    }
    EXPECT_EQ(selected, 1) << "selected light sources";
    EXPECT_EQ(f.CheckBox1->isChecked(), e.singleSlit);

    // The controls that come and go, each within its panel: the info page hides the panels
    // under it, so that nothing it covers is reported as showing.
    for (QWidget* panel : {f.Panel1, f.Panel2, f.Panel3})
        EXPECT_EQ(panel->isVisible(), !e.infoShown) << Name(panel) << " under the info page";
    EXPECT_EQ(f.Panel5->isVisibleTo(f.Panel3), e.wavelengthCovered()) << "Panel5";
    EXPECT_EQ(f.CheckBox1->isVisibleTo(f.Panel3), e.checkBoxShown()) << "CheckBox1";
    EXPECT_EQ(f.Button1->isVisibleTo(f.Panel2), e.offerShown) << "Button1";
    EXPECT_FALSE(f.ProgressBar1->isVisible()) << "ProgressBar1 after the computation";
    EXPECT_EQ(s.progress.shows - s.progressShowsChecked, e.whiteStrips - s.whiteStripsChecked)
        << "ProgressBar1 shown once per white-light strip";
    s.progressShowsChecked = s.progress.shows;
    s.whiteStripsChecked = e.whiteStrips;
    EXPECT_EQ(f.Panel6->isVisible(), e.infoShown) << "Panel6";
    EXPECT_EQ(f.ScrollBox1->verticalScrollBar()->value() == 0, e.infoAtTop) << "info page at its top";
    EXPECT_EQ(f.Edit5->isVisibleTo(f.Panel1), e.angleShown) << "Edit5";
    EXPECT_EQ(f.Edit6->isVisibleTo(f.Panel1), e.intensityShown) << "Edit6";
    EXPECT_EQ(f.Edit5->text(), e.angleText);
    EXPECT_EQ(f.Edit6->text(), e.intensityText);
    EXPECT_FALSE(f.Ende->hasFocus()) << "one Space press from closing the program";
    EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(QStringLiteral(" / ")).toStdString();

    // Scroll bars and readouts.
    const ScrollPositions& p = e.positions;
    for (Parameter parameter : AllParameters)
        EXPECT_EQ(s.bar(parameter)->value(), e.position(parameter)) << Name(s.bar(parameter));
    EXPECT_EQ(f.Edit1->text(), German.toString(p.gratingConstant / 100.0, 'f', 2));
    EXPECT_EQ(f.Edit2->text(), German.toString(p.slitWidth / 10.0, 'f', 1));
    EXPECT_EQ(f.Edit3->text(), QString::number(p.wavelength));
    EXPECT_EQ(f.Edit4->text(), QString::number(p.slitCount));
    EXPECT_EQ(f.Label8->text(), p.slitCount == 1 ? QStringLiteral("1 Spalt")
                                                 : QString::number(p.slitCount) + QStringLiteral(" Spalte"));
    EXPECT_EQ(f.Label9->text(), QStringLiteral("g = ") + German.toString(p.gratingConstant / 100.0, 'f', 1));
    EXPECT_EQ(f.Label10->text(), QStringLiteral("b = ") + German.toString(p.slitWidth / 10.0, 'f', 1));
    static const char* const lampNames[] = {"Wasserstoff", "Helium",  "Quecksilber",
                                            "Cadmium",     "Lithium", "Natrium"};
    if (IsLamp(e.source)) {
        EXPECT_EQ(f.Label11->text(), QStringLiteral(": Linien"));
        EXPECT_EQ(f.Label21->text(), QString::fromUtf8(lampNames[LampNumber(e.source) - 1]));
    } else if (e.source == LightSource::White) {
        EXPECT_EQ(f.Label11->text(), QStringLiteral(": weiß"));
        EXPECT_EQ(f.Label21->text(), QStringLiteral("390nm - 740nm"));
    } else {
        EXPECT_EQ(f.Label11->text(), QStringLiteral("= %1  nm").arg(p.wavelength));
        EXPECT_EQ(f.Label21->text(), QStringLiteral("monochrom."));
        const std::uint32_t swatch =
            PackedColor(WavelengthToColor(p.wavelength * 1e-9L, LightSource::Monochromatic));
        EXPECT_EQ(f.Shape1->brushColor(), QColor(swatch & 0xFF, (swatch >> 8) & 0xFF, swatch >> 16))
            << "swatch";
    }

    // The pictures.
    const QImage plot = f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(PixelDifferences(plot, s.reference.Plot(e)), "") << "plot";
    EXPECT_EQ(StripDifferences(s), "") << (e.stripPainted ? "strip colours" : "cleared strip");
}

void Soak::Check(const std::string& moment) {
    SCOPED_TRACE(moment.empty() ? doing : doing + ", " + moment);
    CheckWindow(*this);
}

bool ClipboardTakesPictures() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    QImage probe(2, 2, QImage::Format_RGB32);
    probe.fill(Qt::red);
    clipboard->setImage(probe);
    const QMimeData* content = clipboard->mimeData();
    const bool usable = content && content->hasImage();
    clipboard->clear();
    return usable;
}
} // namespace

TEST(WindowSoak, RandomUserActionsKeepTheWindowConsistent) {
    const std::uint64_t seed = FromEnvironment("GITTER_SOAK_SEED", DefaultSeed);
    const int count = static_cast<int>(FromEnvironment("GITTER_SOAK_ACTIONS", DefaultActions));
    std::cout << "soak: seed " << seed << ", " << count
              << " actions (GITTER_SOAK_SEED, GITTER_SOAK_ACTIONS)\n";
    QElapsedTimer clock;
    clock.start();

    auto form = StartedForm();
    Soak s(*form, seed);
    s.clipboardUsable = ClipboardTakesPictures();
    if (!s.clipboardUsable)
        std::cout
            << "soak: the clipboard takes no pictures here; \"Bilder --> Zwischenablage\" is left out\n";
    form->ShowMessage = [&s](const QString& text) { s.messages << text; };
    form->ProgressBar1->installEventFilter(&s.progress);
    s.doing = "start-up";
    s.Check("");

    std::deque<std::string> history;
    const auto run = [&](int index, const Action& action) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", action " + std::to_string(index) + " (" +
                     action.kind + ")");
        s.doing.clear();
        action.perform(s);
        s.Check("");
        ++s.performed[action.kind];
        history.push_back(std::to_string(index) + ": " + s.doing);
        if (history.size() > HistoryShown)
            history.pop_front();
        if (!::testing::Test::HasFailure())
            return true;
        std::string before;
        for (const std::string& h : history)
            before += "\n  " + h;
        ADD_FAILURE() << "stopped after the first inconsistent action; the last actions:" << before;
        return false;
    };

    bool consistent = true;
    for (int i = 1; i <= count && consistent; ++i)
        consistent = run(i, Choose(s));
    if (consistent && s.expected.infoShown)
        consistent = run(count + 1, {"Zurück", 0, nullptr, LeaveInfo});
    if (consistent) {
        QTest::mouseClick(form->Ende, Qt::LeftButton);
        EXPECT_FALSE(form->isVisible()) << "Ende closes the window";
    }

    std::cout << "soak: " << clock.elapsed() / 1000.0 << " s, white-light strips " << s.expected.whiteStrips
              << " in the window and " << s.reference.whiteStripsComputed() << " in the reference;";
    for (const auto& [kind, n] : s.performed)
        std::cout << " " << kind << " " << n << ",";
    std::cout << "\n";
}
