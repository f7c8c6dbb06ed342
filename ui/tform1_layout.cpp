// The control tree of the main window: every control at its fixed pixel position (designed
// at 96 dpi), anchored to the top left of its parent, so a maximised window simply shows
// more of its background.
#include "ui/tform1.h"

#include "session/parameter_scales.h"
#include "ui/accessible_nodes.h"
#include "ui/panel.h"
#include "ui/picture_image.h"
#include "ui/plot_area.h"
#include "ui/shape.h"
#include "ui/strip_area.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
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
const QColor WindowGrey(81, 81, 81);
const QColor ControlGrey(65, 65, 65);
const QColor HeadingGrey(128, 128, 128);
const QColor SummaryWhite(247, 247, 247);
constexpr QSize DesignSize(1194, 1012);
constexpr int StripProgressMaximum = 1000; // one step per sample angle

void SetTextColor(QWidget* w, QColor colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    w->setPalette(pal);
}

// An auto-sized label at (x, y); the font and colour are inherited unless given.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, const QString& text,
                  std::optional<QFont> font = std::nullopt, std::optional<QColor> colour = std::nullopt) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    if (font)
        label->setFont(*font);
    if (colour)
        SetTextColor(label, *colour);
    label->move(at);
    label->adjustSize();
    return label;
}

// A read-only, flat readout field, black on white.
QLineEdit* MakeEdit(QWidget* parent, const char* name, QRect geometry, const QFont& font,
                    const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    // The readouts are display only; the stock menu of an edit would be the one English text.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFont(font);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    edit->setPalette(pal);
    // Flat: a single dark line instead of the style's sunken, rounded frame.
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; padding: 0px 1px; }"));
    edit->setGeometry(geometry);
    return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Return and Enter press the focused button, as Space does; outside a dialog a QPushButton
    // takes them only when it is an auto-default button.
    button->setAutoDefault(true);
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(pal);
    return button;
}

ScrollBar* MakeScrollBar(QWidget* parent, const char* name, QRect geometry, const ScrollScale& scale) {
    return new ScrollBar(parent, name, geometry, scale.minimum, scale.maximum, scale.initial,
                         scale.largeChange);
}

// The caption stays white on the dark panel, but the dot and the tick are drawn in the text
// colour on a white box: they must stay dark, or the selected light source cannot be told.
void DarkIndicator(QAbstractButton* button) {
    QPalette pal = button->palette();
    pal.setColor(QPalette::Text, Qt::black);
    button->setPalette(pal);
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setGeometry(geometry);
    DarkIndicator(radio);
    return radio;
}
} // namespace

void TForm1::BuildControls() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Beugung und Interferenz am Gitter"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    resize(DesignSize);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowGrey);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(SansFont(Pt8Pixels));
    setMouseTracking(true);

    const QFont sans8 = SansFont(Pt8Pixels);
    const QFont sans10 = SansFont(Pt10Pixels);
    const QFont sans10Bold = SansFont(Pt10Pixels, true);
    const QFont greek10 = SerifFont(Pt10Pixels);
    const QFont greek12 = SerifFont(Symbol12Pixels);
    const QFont greek12Bold = SerifFont(Symbol12Pixels, true);
    const QString mu = QStringLiteral("µ");
    const QString lambda = QStringLiteral("λ");

    // --- Panel1: the plot ---
    Panel1 = new Panel(this, "Panel1", {8, 6, 1000, 410}, Qt::white);
    PaintBox1 = new PlotArea(Panel1, "PaintBox1", {0, 10, 1000, 400}, WrapPicture(session_.picture()));
    // Image1 lies over the plot area and takes the pointer; it draws nothing itself, so the
    // picture kept by the plot area (at first the bare background) shows through it.
    Image1 = new QWidget(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 10, 1000, 400);
    Image1->setCursor(Qt::CrossCursor);
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    Panel4 = new Panel(Panel1, "Panel4", {904, 6, 89, 117}, SummaryWhite, Panel::Border::Single);
    Label8 = MakeLabel(Panel4, "Label8", {8, 4}, QStringLiteral("Label8"), sans10, Qt::black);
    Label9 = MakeLabel(Panel4, "Label9", {8, 28}, QStringLiteral("Label9"), sans10, Qt::black);
    Label14 = MakeLabel(Panel4, "Label14", {60, 25}, mu, greek12, Qt::black);
    Label15 = MakeLabel(Panel4, "Label15", {71, 28}, QStringLiteral("m"), sans10, Qt::black);
    Label10 = MakeLabel(Panel4, "Label10", {9, 52}, QStringLiteral("Label10"), sans10, Qt::black);
    Label12 = MakeLabel(Panel4, "Label12", {60, 49}, mu, greek12, Qt::black);
    Label13 = MakeLabel(Panel4, "Label13", {71, 52}, QStringLiteral("m"), sans10, Qt::black);
    Label16 = MakeLabel(Panel4, "Label16", {9, 76}, lambda, greek10, Qt::black);
    Label11 = MakeLabel(Panel4, "Label11", {20, 76}, QStringLiteral("Label11"), sans10, Qt::black);
    Label21 = MakeLabel(Panel4, "Label21", {8, 96}, QStringLiteral("Label21"), sans8, Qt::black);

    Edit5 = MakeEdit(Panel1, "Edit5", {952, 384, 33, 19}, sans8, QString());
    Edit6 = MakeEdit(Panel1, "Edit6", {484, 2, 33, 16}, SerifFont(Pt8Pixels), QString());

    // --- Panel2: the strip ---
    Panel2 = new Panel(this, "Panel2", {8, 424, 1001, 105}, Qt::black);
    PaintBox2 = new StripArea(Panel2, "PaintBox2", {0, 9, 1000, 86});
    PaintBox2->setCursor(Qt::CrossCursor);
    PaintBox2->setMouseTracking(true);
    PaintBox2->installEventFilter(this);
    ProgressBar1 = new ProgressBar(Panel2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(392, 45, 193, 12);
    ProgressBar1->setRange(0, StripProgressMaximum);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    Button1 = MakeButton(Panel2, "Button1", {392, 40, 193, 23}, tr("Spektrum berechnen"));
    Button1->setFont(sans10Bold);

    // --- Panel3: the controls ---
    Panel3 = new Panel(this, "Panel3", {8, 536, 1001, 177}, ControlGrey);
    Panel3->setFont(sans10Bold);
    SetTextColor(Panel3, Qt::white);

    Label1 = MakeLabel(Panel3, "Label1", {24, 8}, tr("Gitterkonstante g "));
    Label5 = MakeLabel(Panel3, "Label5", {152, 6}, QStringLiteral("( ") + mu, greek12Bold);
    Label6 = MakeLabel(Panel3, "Label6", {173, 8}, QStringLiteral("m )"));
    ScrollBar1 = MakeScrollBar(Panel3, "ScrollBar1", {24, 32, 241, 12}, GratingScale);
    Edit1 = MakeEdit(Panel3, "Edit1", {272, 26, 41, 22}, sans10Bold, QStringLiteral("Edit1"));

    Label2 = MakeLabel(Panel3, "Label2", {24, 68}, tr("Spaltbreite b"));
    Label17 = MakeLabel(Panel3, "Label17", {120, 66}, QStringLiteral("( ") + mu, greek12Bold);
    Label18 = MakeLabel(Panel3, "Label18", {141, 68}, QStringLiteral("m )"));
    // The µ label's name speaks the whole unit; a reader gets no second node for its m.
    for (QLabel* m : {Label15, Label13, Label6, Label18})
        m->setProperty(SpokenByNeighbour, true);
    ScrollBar2 = MakeScrollBar(Panel3, "ScrollBar2", {24, 92, 241, 12}, SlitWidthScale);
    Edit2 = MakeEdit(Panel3, "Edit2", {272, 86, 41, 22}, sans10Bold, QStringLiteral("Edit2"));

    Label4 = MakeLabel(Panel3, "Label4", {376, 8}, tr("Anzahl der Spalte"));
    ScrollBar4 = MakeScrollBar(Panel3, "ScrollBar4", {376, 32, 241, 12}, SlitCountScale);
    Edit4 = MakeEdit(Panel3, "Edit4", {624, 26, 41, 22}, sans10Bold, QStringLiteral("Edit4"));

    Label3 = MakeLabel(Panel3, "Label3", {376, 68}, tr("Wellenlänge"));
    Label19 = MakeLabel(Panel3, "Label19", {469, 65}, lambda, greek12Bold);
    Label20 = MakeLabel(Panel3, "Label20", {485, 68}, QStringLiteral("( nm )"));
    Shape1 = new Shape(Panel3, "Shape1", {536, 71, 81, 12}, Qt::white);
    ScrollBar3 = MakeScrollBar(Panel3, "ScrollBar3", {376, 92, 241, 12}, WavelengthScale);
    Edit3 = MakeEdit(Panel3, "Edit3", {624, 86, 41, 22}, sans10Bold, QStringLiteral("Edit3"));
    // Covers the wavelength controls whenever the source is not monochromatic.
    Panel5 = new Panel(Panel3, "Panel5", {368, 64, 305, 49}, ControlGrey, Panel::Border::None);
    Panel5->hide();

    Shape2 = new Shape(Panel3, "Shape2", {688, 0, 2, 177}, Qt::white);
    Shape3 = new Shape(Panel3, "Shape3", {0, 128, 689, 2}, Qt::white);

    CheckBox1 = new QCheckBox(tr("Einzelspalt-Kurve"), Panel3);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(24, 144, 153, 17);
    DarkIndicator(CheckBox1);
    Button4 = MakeButton(Panel3, "Button4", {200, 140, 73, 25}, tr("Info"));
    Button2 = MakeButton(Panel3, "Button2", {280, 140, 105, 25}, tr("neu zeichnen"));
    Button3 = MakeButton(Panel3, "Button3", {392, 140, 209, 25}, tr("Bilder --> Zwischenablage"));
    Ende = MakeButton(Panel3, "Ende", {608, 140, 73, 25}, tr("Ende"));

    // The heading is centred by the spaces around it within its fixed-width grey label.
    Label7 =
        new QLabel(QString(22, QLatin1Char(' ')) + tr("Lichtquelle") + QString(17, QLatin1Char(' ')), Panel3);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(728, 10, 232, 17);
    Label7->setAutoFillBackground(true);
    QPalette headingPalette = Label7->palette();
    headingPalette.setColor(QPalette::Window, HeadingGrey);
    Label7->setPalette(headingPalette);

    RadioButton1 = MakeRadio(Panel3, "RadioButton1", {728, 40, 145, 17}, tr("monochromatisch"));
    RadioButton1->setChecked(true);
    RadioButton2 = MakeRadio(Panel3, "RadioButton2", {904, 40, 57, 17}, tr("weiß"));

    // The frame lies behind the lamp buttons, which belong to Panel3 like the other two
    // sources, so all eight form one exclusive group.
    GroupBox1 = new QGroupBox(tr("Spektralröhren"), Panel3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(720, 72, 249, 97);
    QPalette groupPalette = GroupBox1->palette();
    groupPalette.setColor(QPalette::Window, ControlGrey);
    GroupBox1->setPalette(groupPalette);

    RadioButton5 = MakeRadio(Panel3, "RadioButton5", {740, 96, 113, 17}, tr("Wasserstoff"));
    RadioButton3 = MakeRadio(Panel3, "RadioButton3", {740, 120, 97, 17}, tr("Quecksilber"));
    RadioButton7 = MakeRadio(Panel3, "RadioButton7", {740, 144, 73, 17}, tr("Lithium"));
    RadioButton4 = MakeRadio(Panel3, "RadioButton4", {880, 96, 65, 17}, tr("Helium"));
    RadioButton6 = MakeRadio(Panel3, "RadioButton6", {880, 120, 81, 17}, tr("Cadmium"));
    RadioButton8 = MakeRadio(Panel3, "RadioButton8", {880, 144, 73, 17}, tr("Natrium"));
    // The sources in the order of LightSource: lamps 1…6 are hydrogen, helium, mercury,
    // cadmium, lithium and sodium.
    sourceButtons_ = {RadioButton1, RadioButton2, RadioButton5, RadioButton4,
                      RadioButton3, RadioButton6, RadioButton7, RadioButton8};
    for (int lamp = 1; lamp <= LampCount; ++lamp)
        sourceButton(LampSource(lamp))->setFont(sans10);

    // --- Panel6: the info page, over everything else while shown ---
    Panel6 = new Panel(this, "Panel6", {8, 6, 1001, 707}, ControlGrey);
    ScrollBox1 = new QScrollArea(Panel6);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(72, 24, 863, 617);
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
    Image2->setFixedSize(839, 806);
    ScrollBox1->setWidget(Image2);
    Button5 = MakeButton(Panel6, "Button5", {424, 664, 161, 25}, tr("Zurück"));
    Button5->setFont(sans10Bold);
    Label23 = MakeLabel(Panel6, "Label23", {832, 680}, tr("Lehrprogramm Gitterbeugung"));
    Label23->resize(158, 13);
    InfoText1 = new InfoText(Panel6);
    InfoText1->setGeometry(ScrollBox1->geometry());
    InfoText1->stackUnder(ScrollBox1);
    Panel6->hide();
    Notice1 = new Notice(this);
}

void TForm1::SetTabOrder() {
    const QList<QWidget*> order = {Edit5,        Edit6,        Button1,      Ende,         ScrollBar1,
                                   ScrollBar2,   ScrollBar3,   Edit1,        Edit2,        Edit3,
                                   Edit4,        CheckBox1,    RadioButton1, RadioButton2, ScrollBar4,
                                   RadioButton5, RadioButton3, RadioButton7, RadioButton4, RadioButton6,
                                   RadioButton8, PaintBox1,    PaintBox2,    Button3,      Button4,
                                   Button2,      Button5,      ScrollBox1,   InfoText1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
