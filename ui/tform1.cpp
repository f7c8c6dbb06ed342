#include "tform1.h"

#include "accessible_text.h"
#include "lamp_curves.h"
#include "lamp_pattern.h"
#include "monochromatic_curve.h"
#include "panel.h"
#include "parameter_scales.h"
#include "plot_area.h"
#include "readout_text.h"
#include "shape.h"
#include "strip_area.h"
#include "wavelength_color.h"
#include "white_curves.h"
#include "white_pattern.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionProgressBar>

TForm1::TForm1(std::function<QLocale()> systemLocale)
    : systemLocale_(std::move(systemLocale)), locale_(systemLocale_()) {
    ShowMessage = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    InfoPictureBytes = [] {
        QFile file(QStringLiteral(":/info.jpg"));
        // A missing resource reads as an empty stream, which the decoder reports like any other.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    SetClipboardImage = [](const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); };
    FormCreate();
}

TForm1::~TForm1() = default;

// Creation: the plot picture over its background, the controls in their initial state and
// the lamp table. Nothing is computed before the window is first activated.
void TForm1::FormCreate() {
    const QImage background =
        QImage(QStringLiteral(":/background.png")).convertToFormat(QImage::Format_RGB32);
    Plot = std::make_unique<PlotBitmap>(background);
    BuildControls();
    ConnectHandlers();
    SetTabOrder();
    SelectedSourceTakesTab();
    ApplyAccessibleNames();
    ScrollBox1->verticalScrollBar()->setValue(0);
    InitLineTable(Lines);
}

LightSource TForm1::SelectedSource() const {
    if (RadioButton1->isChecked())
        return LightSource::Monochromatic;
    if (RadioButton2->isChecked())
        return LightSource::White;
    const QRadioButton* lampButtons[LampCount] = {RadioButton5, RadioButton4, RadioButton3,
                                                  RadioButton6, RadioButton7, RadioButton8};
    for (int k = 1; k <= LampCount; ++k)
        if (lampButtons[k - 1]->isChecked())
            return LampSource(k);
    return LightSource::Monochromatic; // unreachable: the radio buttons keep one selected
}

void TForm1::ReadParameters(bool clearStrip) {
    SetParametersFromScrollBars(
        State, {ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value(), ScrollBar4->value()});
    if (clearStrip) {
        PaintBox2->clear();
        UpdateAccessibleTexts();
    }
}

void TForm1::UpdateReadouts() {
    Edit1->setText(GratingEditText(State.GratingConstant, locale_));
    Edit2->setText(SlitWidthEditText(State.SlitWidth, locale_));
    Edit3->setText(WavelengthEditText(State.Wavelength, locale_));
    Edit4->setText(IntegerText(ScrollBar4->value(), locale_));
    Label8->setText(SlitCountLabelText(State.SlitCount, locale_));
    Label9->setText(GratingLabelText(State.GratingConstant, locale_));
    Label10->setText(SlitWidthLabelText(State.SlitWidth, locale_));
    const SourceReadout source = SourceReadoutText(SelectedSource(), State.Wavelength, locale_);
    Label11->setText(source.afterLambda);
    Label21->setText(source.sourceName);
    for (QLabel* label : {Label8, Label9, Label10, Label11, Label21})
        label->adjustSize();
    const SummaryNames names = SummaryAccessibleNames(State, SelectedSource(), locale_);
    Label8->setAccessibleName(names.slitCount);
    Label9->setAccessibleName(names.grating);
    Label10->setAccessibleName(names.slitWidth);
    Label11->setAccessibleName(names.light);
    Label21->setAccessibleName(names.sourceName);
}

void TForm1::PresentPlot() {
    PaintBox1->present(Plot->image());
    UpdateAccessibleTexts();
}

void TForm1::ApplyAccessibleNames() {
    for (QWidget* w : findChildren<QWidget*>())
        if (const QString name = AccessibleName(w->objectName()); !name.isEmpty())
            w->setAccessibleName(name);
    // The summary labels are named with their reading; until the first one they show nothing.
    for (QLabel* label : {Label8, Label9, Label10, Label11, Label21})
        label->setAccessibleName(QStringLiteral("Übersicht, noch leer"));
    Button1->installEventFilter(this); // its showing and hiding changes what the strip means
    UpdateAccessibleTexts();
}

void TForm1::UpdateAccessibleTexts() {
    const ShownSetting setting{
        SelectedSource(),
        {ScrollBar1->value(), ScrollBar2->value(), ScrollBar3->value(), ScrollBar4->value()},
        CheckBox1->isChecked()};
    const ScrollBarValues values = ScrollBarValueTexts(setting.positions, locale_);
    ScrollBar1->setAccessibleDescription(values.grating);
    ScrollBar2->setAccessibleDescription(values.slitWidth);
    ScrollBar3->setAccessibleDescription(values.wavelength);
    ScrollBar4->setAccessibleDescription(values.slitCount);
    const QString plot = PlotDescription(setting, activated_, locale_);
    PaintBox1->setAccessibleDescription(plot);
    Image1->setAccessibleDescription(plot); // the pointer, and so a reader's hit test, lands here
    StripState strip = StripState::Black;
    if (!PaintBox2->blank())
        strip = StripState::Pattern;
    else if (activated_ && !Button1->isHidden())
        strip = StripState::AwaitingSpectrum;
    PaintBox2->setAccessibleDescription(StripDescription(strip, setting, locale_));
}

CurveCalls TForm1::Calls() {
    return CurveCalls{[this](bool clearStrip) { ReadParameters(clearStrip); }, [this] { UpdateReadouts(); },
                      [this] { PresentPlot(); }};
}

void TForm1::DrawMonochromaticCurve(CurveVariant variant) {
    ::DrawMonochromaticCurve(State, Maxima, *Plot, Colors, CheckBox1->isChecked(), variant, Calls());
    if (variant == CurveVariant::Full) {
        // The swatch shows the light of the wavelength bar at monochromatic brightness.
        const std::uint32_t packed =
            PackedColor(WavelengthToColor(State.Wavelength, LightSource::Monochromatic));
        Shape1->setBrushColor(QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF));
    }
}

void TForm1::DrawWhiteCurves(CurveVariant variant) {
    ::DrawWhiteCurves(State, Maxima, *Plot, CheckBox1->isChecked(), variant, Calls());
}

void TForm1::DrawLampCurves(int lamp) {
    ::DrawLampCurves(lamp, Lines, State, Maxima, *Plot, Calls());
}

void TForm1::ComputeWhitePattern() {
    ::ComputeWhitePattern(State, Colors,
                          WhitePatternCalls{[this](bool clearStrip) { ReadParameters(clearStrip); },
                                            [this](bool visible) {
                                                ProgressBar1->setVisible(visible);
                                                progressShown_ = false;
                                            },
                                            [this](int position) { SetProgress(position); }});
}

// The white-light strip blocks the event loop, so the bar must paint itself while it runs:
// it is repainted at once when the new position changes the drawn length of the bar, at most
// once per screen frame. Each repaint is a round trip to the display (a fraction of a
// millisecond), so repainting all 190 or so visible steps would take the computation's own
// time many times over; a slow computation still shows every frame's advance. QProgressBar's
// own immediate repaint follows a coarser chunk rule and would advance in visible jumps, so it
// is held back.
void TForm1::SetProgress(int position) {
    const auto drawnWidth = [this] {
        QStyleOptionProgressBar option;
        option.initFrom(ProgressBar1);
        const int contents = ProgressBar1->style()
                                 ->subElementRect(QStyle::SE_ProgressBarContents, &option, ProgressBar1)
                                 .width();
        const qint64 span = ProgressBar1->maximum() - ProgressBar1->minimum();
        return span > 0 ? contents * qint64(ProgressBar1->value() - ProgressBar1->minimum()) / span : 0;
    };
    const qint64 before = drawnWidth();
    ProgressBar1->setUpdatesEnabled(false);
    ProgressBar1->setValue(position);
    ProgressBar1->setUpdatesEnabled(true);
    const bool due = !progressShown_ || progressPainted_.elapsed() >= progressRepaintInterval_;
    if ((drawnWidth() != before || !progressShown_) && due) {
        progressShown_ = true;
        ProgressBar1->repaint();
        progressPainted_.start();
    }
}

void TForm1::ComputeLampPattern(int lamp) {
    ::ComputeLampPattern(lamp, Lines, State, Colors, [this](bool clearStrip) { ReadParameters(clearStrip); });
}

void TForm1::PaintStrip() {
    PaintBox2->clear();
    PaintBox2->paintColumns(Colors);
    UpdateAccessibleTexts();
}

void TForm1::RedrawCurve() {
    ReadParameters();
    const LightSource source = SelectedSource();
    if (source == LightSource::Monochromatic)
        DrawMonochromaticCurve();
    else if (source == LightSource::White)
        DrawWhiteCurves();
    else
        DrawLampCurves(LampNumber(source));
}

// Qt hands the focus of a hidden widget to the next one in the tab order, which would leave
// "Ende" focused after "Spektrum berechnen" or "Zurück", one Space press from closing the
// program unasked. A control hidden by a handler takes the focus with it instead.
void TForm1::HideLeavingNoFocus(QWidget* w) {
    if (QWidget* focused = focusWidget(); focused && (focused == w || w->isAncestorOf(focused)))
        focused->clearFocus();
    w->hide();
}

// The info page covers every other control, which the mouse cannot reach then; Tab must not
// reach them either, or a keyboard user would move a scroll bar or press "Ende" unseen. On the
// page it alternates between its two stops, "Zurück" and the scrolling box.
bool TForm1::focusNextPrevChild(bool next) {
    if (Panel6->isHidden())
        return QWidget::focusNextPrevChild(next);
    QWidget* target = focusWidget() == Button5 ? static_cast<QWidget*>(ScrollBox1) : Button5;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TForm1::ShowPattern() {
    HideLeavingNoFocus(Button1);
    const LightSource source = SelectedSource();
    if (source == LightSource::White)
        ComputeWhitePattern();
    else if (IsLamp(source))
        ComputeLampPattern(LampNumber(source));
    // Monochromatic: the colours of the last curve are already there.
    PaintStrip();
}

// The first computation waits until the window is on screen, so the user sees the window
// before the curve; later activations (switching applications, restoring) recompute nothing.
void TForm1::FormActivate() {
    if (activated_)
        return;
    activated_ = true;
    QCoreApplication::processEvents();
    ReadParameters();
    UpdateReadouts();
    Button1->setFocus();
    DrawMonochromaticCurve();
    ShowPattern(); // hides the focused Button1: the window starts with no focus
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_)
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // The user changed the regional settings: numbers take the new decimal separator.
        locale_ = systemLocale_();
        if (activated_) {
            // The renderers leave working values (the last wavelength drawn, N = 1 after a
            // single-slit curve) in the state; the readouts show the scroll bars' values.
            ReadParameters(false);
            UpdateReadouts();
        }
        UpdateAccessibleTexts();
    }
    QWidget::changeEvent(event);
}

void TForm1::Image1MouseMove(int x, int y) {
    Edit5->show();
    Edit6->show();
    Edit5->setText(AngleReadoutText(x, locale_));
    Edit6->setText(IntensityReadoutText(y, locale_));
}

void TForm1::PaintBox2MouseMove(int x) {
    Edit5->show();
    Edit5->setText(AngleReadoutText(x, locale_));
}

void TForm1::FormMouseMove() {
    Edit5->hide();
    Edit6->hide();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Button1 &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        UpdateAccessibleTexts();
    if (event->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == Image1) {
            Image1MouseMove(p.x(), p.y());
            return true;
        }
        if (watched == PaintBox2) {
            PaintBox2MouseMove(p.x());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Reached only over the window's own background: the panels take the moves over them.
void TForm1::mouseMoveEvent(QMouseEvent*) {
    FormMouseMove();
}
