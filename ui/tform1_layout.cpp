// The control tree of the main window, built from the window's layout table: one maker per kind
// of control, and one loop that places every control (designed at 96 dpi, anchored to the top
// left of its parent, so a maximised window simply shows more of its background), gives it its
// caption, font and first visibility, and records it by name for the window's named members.
#include "ui/tform1.h"

#include "session/parameters.h"
#include "session/window_layout.h"
#include "ui/accessible_nodes.h"
#include "ui/panel.h"
#include "ui/picture_image.h"
#include "ui/plot_area.h"
#include "ui/shape.h"
#include "ui/strip_area.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

namespace {
constexpr int StripProgressMaximum = 1000; // one step per sample angle

QRect RectOf(const ControlLayout& c) {
    return {c.geometry.x, c.geometry.y, c.geometry.width, c.geometry.height};
}

// The caption of a control in the user's language.
QString Caption(const ControlLayout& c) {
    return QCoreApplication::translate("TForm1", c.text);
}

QColor ColourOf(LayoutColour c) {
    return QColor(c.r, c.g, c.b);
}

std::optional<QFont> FontOf(FontRole role) {
    switch (role) {
    case FontRole::Inherited:
        break;
    case FontRole::Sans8:
        return SansFont(Pt8Pixels);
    case FontRole::Sans10:
        return SansFont(Pt10Pixels);
    case FontRole::Sans10Bold:
        return SansFont(Pt10Pixels, true);
    case FontRole::Serif8:
        return SerifFont(Pt8Pixels);
    case FontRole::Serif10:
        return SerifFont(Pt10Pixels);
    case FontRole::Serif12:
        return SerifFont(Symbol12Pixels);
    case FontRole::Serif12Bold:
        return SerifFont(Symbol12Pixels, true);
    }
    return std::nullopt;
}

void SetColour(QWidget* w, QPalette::ColorRole role, QColor colour) {
    QPalette pal = w->palette();
    pal.setColor(role, colour);
    w->setPalette(pal);
}

// A text colour the table gives, for the control's own text and what it passes on to its children.
void SetTextColor(QWidget* w, LayoutColour colour) {
    if (!colour.given)
        return;
    SetColour(w, QPalette::WindowText, ColourOf(colour));
    SetColour(w, QPalette::Text, ColourOf(colour));
}

// The caption stays white on the dark panel, but the dot and the tick are drawn in the text
// colour on a white box: they must stay dark, or the selected light source cannot be told.
void DarkIndicator(QAbstractButton* button) {
    SetColour(button, QPalette::Text, Qt::black);
}

// A control taking the pointer for the window's handlers, which follow it without a button held.
void TakesPointer(QWidget* w, TForm1& form) {
    w->setCursor(Qt::CrossCursor);
    w->setMouseTracking(true);
    w->installEventFilter(&form);
}

// --- one maker per kind: the control with what only its kind has ---

QWidget* MakePanel(const ControlLayout& c, QWidget* parent, TForm1&) {
    auto* panel = new Panel(parent, c.name, RectOf(c), ColourOf(c.background),
                            c.border == PanelBorder::Single ? Panel::Border::Single
                            : c.border == PanelBorder::None ? Panel::Border::None
                                                            : Panel::Border::Raised);
    SetTextColor(panel, c.textColour);
    return panel;
}

QWidget* MakePlot(const ControlLayout& c, QWidget* parent, TForm1& form) {
    return new PlotArea(parent, c.name, RectOf(c), WrapPicture(form.session().picture()));
}

// Lies over the plot area and takes the pointer; it draws nothing itself, so the picture kept
// by the plot area (at first the bare background) shows through it.
QWidget* MakePointerLayer(const ControlLayout&, QWidget* parent, TForm1& form) {
    auto* layer = new QWidget(parent);
    TakesPointer(layer, form);
    return layer;
}

QWidget* MakeStrip(const ControlLayout& c, QWidget* parent, TForm1& form) {
    auto* strip = new StripArea(parent, c.name, RectOf(c));
    TakesPointer(strip, form);
    return strip;
}

// A label sized to its text unless the table fixes its size; the font and colour are inherited
// unless the table gives them. A label with a background of its own is a heading, centred by
// the spaces around it within its fixed width.
QWidget* MakeLabel(const ControlLayout& c, QWidget* parent, TForm1&) {
    if (!c.background.given) {
        auto* label = new QLabel(Caption(c), parent);
        SetTextColor(label, c.textColour);
        return label;
    }
    auto* heading =
        new QLabel(QString(22, QLatin1Char(' ')) + Caption(c) + QString(17, QLatin1Char(' ')), parent);
    heading->setAutoFillBackground(true);
    SetColour(heading, QPalette::Window, ColourOf(c.background));
    return heading;
}

// A read-only, flat readout field, black on white.
QWidget* MakeEdit(const ControlLayout& c, QWidget* parent, TForm1&) {
    auto* edit = new QLineEdit(Caption(c), parent);
    edit->setReadOnly(true);
    // The readouts are display only; the stock menu of an edit would be the one English text.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    SetColour(edit, QPalette::Base, Qt::white);
    SetColour(edit, QPalette::Text, Qt::black);
    // Flat: a single dark line instead of the style's sunken, rounded frame.
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px 1px; }"));
    return edit;
}

QWidget* MakeButton(const ControlLayout& c, QWidget* parent, TForm1&) {
    auto* button = new QPushButton(Caption(c), parent);
    // Return and Enter press the focused button, as Space does; outside a dialog a QPushButton
    // takes them only when it is an auto-default button.
    button->setAutoDefault(true);
    SetColour(button, QPalette::ButtonText, Qt::black);
    return button;
}

QWidget* MakeScrollBar(const ControlLayout& c, QWidget* parent, TForm1&) {
    for (const ParameterRole& role : Parameters)
        if (std::string_view(role.bar) == c.name)
            return new ScrollBar(parent, c.name, RectOf(c), role.scale.minimum, role.scale.maximum,
                                 role.scale.initial, role.scale.largeChange);
    std::fprintf(stderr, "window layout: %s is no parameter's bar\n", c.name);
    std::abort();
}

// The white-light strip's progress: one step per sample angle, no text.
QWidget* MakeProgressBar(const ControlLayout&, QWidget* parent, TForm1&) {
    auto* progress = new ProgressBar(parent);
    progress->setRange(0, StripProgressMaximum);
    progress->setValue(0);
    progress->setTextVisible(false);
    return progress;
}

QWidget* MakeCheckBox(const ControlLayout& c, QWidget* parent, TForm1&) {
    auto* box = new QCheckBox(Caption(c), parent);
    DarkIndicator(box);
    return box;
}

// The source buttons all belong to one parent, so they form one exclusive group.
QWidget* MakeRadioButton(const ControlLayout& c, QWidget* parent, TForm1&) {
    auto* radio = new QRadioButton(Caption(c), parent);
    DarkIndicator(radio);
    return radio;
}

QWidget* MakeGroupBox(const ControlLayout& c, QWidget* parent, TForm1&) {
    auto* group = new QGroupBox(Caption(c), parent);
    SetColour(group, QPalette::Window, ColourOf(c.background));
    return group;
}

QWidget* MakeShape(const ControlLayout& c, QWidget* parent, TForm1&) {
    return new Shape(parent, c.name, RectOf(c), ColourOf(c.background));
}

// The picture fits the width; only the vertical bar, white on the dark page, moving the page
// with the thumb as it is dragged.
QWidget* MakeScrollBox(const ControlLayout&, QWidget* parent, TForm1&) {
    auto* box = new QScrollArea(parent);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScrollBar* bar = box->verticalScrollBar();
    bar->setTracking(true);
    bar->setContextMenuPolicy(Qt::NoContextMenu); // its stock menu is English
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        SetColour(bar, role, Qt::white);
    return box;
}

// A picture of fixed size, the content its scroll box moves.
QWidget* MakePicture(const ControlLayout& c, QWidget* parent, TForm1&) {
    auto* picture = new QLabel;
    picture->setFixedSize(RectOf(c).size());
    if (auto* box = qobject_cast<QScrollArea*>(parent))
        box->setWidget(picture);
    else
        picture->setParent(parent);
    return picture;
}

using Maker = QWidget* (*)(const ControlLayout&, QWidget* parent, TForm1& form);
struct KindMaker {
    ControlKind kind;
    Maker make;
};
constexpr KindMaker Makers[] = {
    {ControlKind::Panel, MakePanel},
    {ControlKind::Plot, MakePlot},
    {ControlKind::PointerLayer, MakePointerLayer},
    {ControlKind::Strip, MakeStrip},
    {ControlKind::Label, MakeLabel},
    {ControlKind::Edit, MakeEdit},
    {ControlKind::Button, MakeButton},
    {ControlKind::ScrollBar, MakeScrollBar},
    {ControlKind::ProgressBar, MakeProgressBar},
    {ControlKind::CheckBox, MakeCheckBox},
    {ControlKind::RadioButton, MakeRadioButton},
    {ControlKind::GroupBox, MakeGroupBox},
    {ControlKind::Shape, MakeShape},
    {ControlKind::ScrollBox, MakeScrollBox},
    {ControlKind::Picture, MakePicture},
};

Maker MakerOf(const ControlLayout& c) {
    for (const KindMaker& m : Makers)
        if (m.kind == c.kind)
            return m.make;
    std::fprintf(stderr, "window layout: no maker for the kind of %s\n", c.name);
    std::abort();
}

// The made controls by name; a name the window asks for but the table lacks, or of another
// kind, is a programming error and ends the program.
class Made {
  public:
    void add(const char* name, QWidget* w) { controls_[name] = w; }
    QWidget* operator[](std::string_view name) const {
        const auto found = controls_.find(name);
        if (found == controls_.end()) {
            std::fprintf(stderr, "window layout: no control %.*s\n", static_cast<int>(name.size()),
                         name.data());
            std::abort();
        }
        return found->second;
    }
    template <class W> void take(W*& member, std::string_view name) const {
        member = dynamic_cast<W*>((*this)[name]);
        if (!member) {
            std::fprintf(stderr, "window layout: %.*s is of another kind\n", static_cast<int>(name.size()),
                         name.data());
            std::abort();
        }
    }

  private:
    std::map<std::string_view, QWidget*> controls_;
};
} // namespace

void TForm1::buildControls() {
    // The form is the window itself.
    const ControlLayout& form = WindowLayout().front();
    setObjectName(QString::fromLatin1(form.name));
    setWindowTitle(Caption(form));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    resize(form.geometry.width, form.geometry.height);
    SetColour(this, QPalette::Window, ColourOf(form.background));
    SetColour(this, QPalette::WindowText, ColourOf(form.textColour));
    setAutoFillBackground(true);
    setFont(*FontOf(form.font));
    setMouseTracking(true);

    Made made;
    made.add(form.name, this);
    for (const ControlLayout& c : WindowLayout().subspan(1)) {
        QWidget* w = MakerOf(c)(c, made[c.parent], *this);
        w->setObjectName(QString::fromLatin1(c.name));
        if (const auto font = FontOf(c.font))
            w->setFont(*font);
        if (c.geometry.width > 0) {
            w->setGeometry(RectOf(c));
        } else {
            w->move(c.geometry.x, c.geometry.y);
            w->adjustSize();
        }
        if (!c.initiallyVisible)
            w->hide();
        made.add(c.name, w);
    }
    sourceButton(session_.controls().source)->setChecked(true);

    made.take(Panel1, "Panel1");
    made.take(PaintBox1, "PaintBox1");
    made.take(Image1, "Image1");
    made.take(Panel4, "Panel4");
    made.take(Label8, "Label8");
    made.take(Label9, "Label9");
    made.take(Label10, "Label10");
    made.take(Label11, "Label11");
    made.take(Label12, "Label12");
    made.take(Label13, "Label13");
    made.take(Label14, "Label14");
    made.take(Label15, "Label15");
    made.take(Label16, "Label16");
    made.take(Label21, "Label21");
    made.take(Edit5, "Edit5");
    made.take(Edit6, "Edit6");
    made.take(Panel2, "Panel2");
    made.take(PaintBox2, "PaintBox2");
    made.take(ProgressBar1, "ProgressBar1");
    made.take(Button1, "Button1");
    made.take(Panel3, "Panel3");
    made.take(Label1, "Label1");
    made.take(Label2, "Label2");
    made.take(Label3, "Label3");
    made.take(Label4, "Label4");
    made.take(Label5, "Label5");
    made.take(Label6, "Label6");
    made.take(Label7, "Label7");
    made.take(Label17, "Label17");
    made.take(Label18, "Label18");
    made.take(Label19, "Label19");
    made.take(Label20, "Label20");
    made.take(ScrollBar1, "ScrollBar1");
    made.take(ScrollBar2, "ScrollBar2");
    made.take(ScrollBar3, "ScrollBar3");
    made.take(ScrollBar4, "ScrollBar4");
    made.take(Edit1, "Edit1");
    made.take(Edit2, "Edit2");
    made.take(Edit3, "Edit3");
    made.take(Edit4, "Edit4");
    made.take(Shape1, "Shape1");
    made.take(Shape2, "Shape2");
    made.take(Shape3, "Shape3");
    made.take(Panel5, "Panel5");
    made.take(CheckBox1, "CheckBox1");
    made.take(Button2, "Button2");
    made.take(Button3, "Button3");
    made.take(Button4, "Button4");
    made.take(Ende, "Ende");
    made.take(RadioButton1, "RadioButton1");
    made.take(RadioButton2, "RadioButton2");
    made.take(RadioButton3, "RadioButton3");
    made.take(RadioButton4, "RadioButton4");
    made.take(RadioButton5, "RadioButton5");
    made.take(RadioButton6, "RadioButton6");
    made.take(RadioButton7, "RadioButton7");
    made.take(RadioButton8, "RadioButton8");
    made.take(GroupBox1, "GroupBox1");
    made.take(Panel6, "Panel6");
    made.take(ScrollBox1, "ScrollBox1");
    made.take(Image2, "Image2");
    made.take(Button5, "Button5");
    made.take(Label23, "Label23");

    // The µ label's name speaks the whole unit; a reader gets no second node for its m.
    for (QLabel* m : {Label15, Label13, Label6, Label18})
        m->setProperty(SpokenByNeighbour, true);
    // The info page's text alternative lies under its picture, which covers it.
    InfoText1 = new InfoText(Panel6);
    InfoText1->setGeometry(ScrollBox1->geometry());
    InfoText1->stackUnder(ScrollBox1);
    Notice1 = new Notice(this);
}
void TForm1::buildTabOrder() {
    QWidget* previous = nullptr;
    for (const char* name : TabOrder()) {
        auto* w = findChild<QWidget*>(QString::fromLatin1(name));
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    // The info page's text alternative follows its picture; the page has no such node.
    setTabOrder(previous, InfoText1);
}
