// The control tree of the main window: every control at its fixed pixel position (designed
// at 96 dpi), anchored to the top left of its parent, so a maximised window simply shows
// more of its background.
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
#include <optional>

namespace {
constexpr int StripProgressMaximum = 1000; // one step per sample angle

QRect Rect(const char* name) {
    const LayoutRect r = LayoutOf(name).geometry;
    return {r.x, r.y, r.width, r.height};
}

// The caption of a control in the user's language.
QString Caption(const char* name) {
    return QCoreApplication::translate("TForm1", LayoutOf(name).text);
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

Panel* MakePanel(QWidget* parent, const char* name) {
    const ControlLayout& c = LayoutOf(name);
    return new Panel(parent, name, Rect(name), ColourOf(c.background),
                     c.border == PanelBorder::Single ? Panel::Border::Single
                     : c.border == PanelBorder::None ? Panel::Border::None
                                                     : Panel::Border::Raised);
}

Shape* MakeShape(QWidget* parent, const char* name) {
    return new Shape(parent, name, Rect(name), ColourOf(LayoutOf(name).background));
}

void SetTextColor(QWidget* w, QColor colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

// An auto-sized label at its place; the font and colour are inherited unless the table gives them.
QLabel* MakeLabel(QWidget* parent, const char* name) {
    const ControlLayout& c = LayoutOf(name);
    auto* label = new QLabel(Caption(name), parent);
    label->setObjectName(QString::fromLatin1(name));
    if (const auto font = FontOf(c.font))
        label->setFont(*font);
    if (c.textColour.given)
        SetTextColor(label, ColourOf(c.textColour));
    label->move(c.geometry.x, c.geometry.y);
    label->adjustSize();
    return label;
}

// A read-only, flat readout field, black on white.
QLineEdit* MakeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(Caption(name), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    // The readouts are display only; the stock menu of an edit would be the one English text.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFont(*FontOf(LayoutOf(name).font));
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    edit->setPalette(pal);
    // Flat: a single dark line instead of the style's sunken, rounded frame.
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px 1px; }"));
    edit->setGeometry(Rect(name));
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(Caption(name), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(Rect(name));
    // Return and Enter press the focused button, as Space does; outside a dialog a QPushButton
    // takes them only when it is an auto-default button.
    button->setAutoDefault(true);
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(pal);
    if (const auto font = FontOf(LayoutOf(name).font))
        button->setFont(*font);
    return button;
}

ScrollBar* MakeScrollBar(QWidget* parent, Parameter p) {
    const ParameterRole& role = RoleOf(p);
    return new ScrollBar(parent, role.bar, Rect(role.bar), role.scale.minimum, role.scale.maximum,
                         role.scale.initial, role.scale.largeChange);
}

// The caption stays white on the dark panel, but the dot and the tick are drawn in the text
// colour on a white box: they must stay dark, or the selected light source cannot be told.
void DarkIndicator(QAbstractButton* button) {
    QPalette pal = button->palette();
    pal.setColor(QPalette::Text, Qt::black);
    button->setPalette(pal);
}

QRadioButton* MakeRadio(QWidget* parent, const char* name) {
    auto* radio = new QRadioButton(Caption(name), parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setGeometry(Rect(name));
    DarkIndicator(radio);
    if (const auto font = FontOf(LayoutOf(name).font))
        radio->setFont(*font);
    return radio;
}
} // namespace

void TForm1::buildControls() {
    const ControlLayout& form = LayoutOf("Form1");
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    resize(form.geometry.width, form.geometry.height);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColourOf(form.background));
    pal.setColor(QPalette::WindowText, ColourOf(form.textColour));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(*FontOf(form.font));
    setMouseTracking(true);

    // --- Panel1: the plot ---
    Panel1 = MakePanel(this, "Panel1");
    PaintBox1 = new PlotArea(Panel1, "PaintBox1", Rect("PaintBox1"), WrapPicture(session_.picture()));
    // Image1 lies over the plot area and takes the pointer; it draws nothing itself, so the
    // picture kept by the plot area (at first the bare background) shows through it.
    Image1 = new QWidget(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Rect("Image1"));
    Image1->setCursor(Qt::CrossCursor);
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    Panel4 = MakePanel(Panel1, "Panel4");
    Label8 = MakeLabel(Panel4, "Label8");
    Label9 = MakeLabel(Panel4, "Label9");
    Label14 = MakeLabel(Panel4, "Label14");
    Label15 = MakeLabel(Panel4, "Label15");
    Label10 = MakeLabel(Panel4, "Label10");
    Label12 = MakeLabel(Panel4, "Label12");
    Label13 = MakeLabel(Panel4, "Label13");
    Label16 = MakeLabel(Panel4, "Label16");
    Label11 = MakeLabel(Panel4, "Label11");
    Label21 = MakeLabel(Panel4, "Label21");

    Edit5 = MakeEdit(Panel1, "Edit5");
    Edit6 = MakeEdit(Panel1, "Edit6");

    // --- Panel2: the strip ---
    Panel2 = MakePanel(this, "Panel2");
    PaintBox2 = new StripArea(Panel2, "PaintBox2", Rect("PaintBox2"));
    PaintBox2->setCursor(Qt::CrossCursor);
    PaintBox2->setMouseTracking(true);
    PaintBox2->installEventFilter(this);
    ProgressBar1 = new ProgressBar(Panel2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(Rect("ProgressBar1"));
    ProgressBar1->setRange(0, StripProgressMaximum);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    Button1 = MakeButton(Panel2, "Button1");

    // --- Panel3: the controls ---
    Panel3 = MakePanel(this, "Panel3");
    Panel3->setFont(*FontOf(LayoutOf("Panel3").font));
    SetTextColor(Panel3, ColourOf(LayoutOf("Panel3").textColour));

    Label1 = MakeLabel(Panel3, "Label1");
    Label5 = MakeLabel(Panel3, "Label5");
    Label6 = MakeLabel(Panel3, "Label6");
    ScrollBar1 = MakeScrollBar(Panel3, Parameter::GratingConstant);
    Edit1 = MakeEdit(Panel3, "Edit1");

    Label2 = MakeLabel(Panel3, "Label2");
    Label17 = MakeLabel(Panel3, "Label17");
    Label18 = MakeLabel(Panel3, "Label18");
    ScrollBar2 = MakeScrollBar(Panel3, Parameter::SlitWidth);
    Edit2 = MakeEdit(Panel3, "Edit2");
    // The µ label's name speaks the whole unit; a reader gets no second node for its m.
    for (QLabel* m : {Label15, Label13, Label6, Label18})
        m->setProperty(SpokenByNeighbour, true);

    Label4 = MakeLabel(Panel3, "Label4");
    ScrollBar4 = MakeScrollBar(Panel3, Parameter::SlitCount);
    Edit4 = MakeEdit(Panel3, "Edit4");

    Label3 = MakeLabel(Panel3, "Label3");
    Label19 = MakeLabel(Panel3, "Label19");
    Label20 = MakeLabel(Panel3, "Label20");
    Shape1 = MakeShape(Panel3, "Shape1");
    ScrollBar3 = MakeScrollBar(Panel3, Parameter::Wavelength);
    Edit3 = MakeEdit(Panel3, "Edit3");
    // Covers the wavelength controls whenever the source is not monochromatic.
    Panel5 = MakePanel(Panel3, "Panel5");
    Panel5->hide();

    Shape2 = MakeShape(Panel3, "Shape2");
    Shape3 = MakeShape(Panel3, "Shape3");

    CheckBox1 = new QCheckBox(Caption("CheckBox1"), Panel3);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(Rect("CheckBox1"));
    DarkIndicator(CheckBox1);
    Button4 = MakeButton(Panel3, "Button4");
    Button2 = MakeButton(Panel3, "Button2");
    Button3 = MakeButton(Panel3, "Button3");
    Ende = MakeButton(Panel3, "Ende");

    // The heading is centred by the spaces around it within its fixed-width grey label.
    Label7 =
        new QLabel(QString(22, QLatin1Char(' ')) + Caption("Label7") + QString(17, QLatin1Char(' ')), Panel3);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(Rect("Label7"));
    Label7->setAutoFillBackground(true);
    QPalette headingPalette = Label7->palette();
    headingPalette.setColor(QPalette::Window, ColourOf(LayoutOf("Label7").background));
    Label7->setPalette(headingPalette);

    RadioButton1 = MakeRadio(Panel3, "RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = MakeRadio(Panel3, "RadioButton2");

    // The frame lies behind the lamp buttons, which belong to Panel3 like the other two
    // sources, so all eight form one exclusive group.
    GroupBox1 = new QGroupBox(Caption("GroupBox1"), Panel3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(Rect("GroupBox1"));
    QPalette groupPalette = GroupBox1->palette();
    groupPalette.setColor(QPalette::Window, ColourOf(LayoutOf("GroupBox1").background));
    GroupBox1->setPalette(groupPalette);

    // The lamp buttons over the frame, in the layout's order, whatever lamps the source table has.
    for (const ControlLayout& c : WindowLayout())
        if (c.kind == ControlKind::RadioButton && !findChild<QRadioButton*>(QString::fromLatin1(c.name)))
            MakeRadio(Panel3, c.name);
    const auto lamp = [this](int k) { return sourceButton(LampSource(k)); };
    RadioButton5 = lamp(1);
    RadioButton4 = lamp(2);
    RadioButton3 = lamp(3);
    RadioButton6 = lamp(4);
    RadioButton7 = lamp(5);
    RadioButton8 = lamp(6);

    // --- Panel6: the info page, over everything else while shown ---
    Panel6 = MakePanel(this, "Panel6");
    ScrollBox1 = new QScrollArea(Panel6);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(Rect("ScrollBox1"));
    // The picture fits the width; only the vertical bar, white on the dark page, moving the
    // page with the thumb as it is dragged.
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScrollBar* infoBar = ScrollBox1->verticalScrollBar();
    infoBar->setTracking(true);
    infoBar->setContextMenuPolicy(Qt::NoContextMenu); // its stock menu is English
    QPalette barPalette = infoBar->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        barPalette.setColor(role, Qt::white);
    infoBar->setPalette(barPalette);
    Image2 = new QLabel;
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(Rect("Image2").size());
    ScrollBox1->setWidget(Image2);
    Button5 = MakeButton(Panel6, "Button5");
    Label23 = MakeLabel(Panel6, "Label23");
    Label23->resize(Rect("Label23").size());
    InfoText1 = new InfoText(Panel6);
    InfoText1->setGeometry(ScrollBox1->geometry());
    InfoText1->stackUnder(ScrollBox1);
    Panel6->hide();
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
