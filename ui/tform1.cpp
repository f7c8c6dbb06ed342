#include "ui/tform1.h"

#include "ui/panel.h"
#include "ui/picture_image.h"
#include "ui/plot_area.h"
#include "ui/shape.h"
#include "ui/strip_area.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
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

namespace {
// The plot's background carries the axis caption drawn in: each language has its own picture.
QImage Background() {
    return QImage(QCoreApplication::translate("TForm1", ":/background.png",
                                              "resource path of the plot background in this language"));
}

std::string SeparatorOf(const QLocale& locale) {
    return locale.decimalPoint().toStdString();
}

// The session's words through the translators installed on the application (ui/language.h).
std::string TranslatedText(const char* context, const char* german) {
    return QCoreApplication::translate(context, german).toStdString();
}
} // namespace

TForm1::TForm1(std::function<QLocale()> systemLocale)
    : systemLocale_(std::move(systemLocale)), locale_(systemLocale_()),
      session_(PictureFromImage(Background()), SeparatorOf(locale_)) {
    session_.translate = TranslatedText;
    ShowMessage = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    InfoPictureBytes = [] {
        // The page is a picture with its words drawn in: each language has its own.
        QFile file(tr(":/info.jpg", "resource path of the info page picture in this language"));
        // A missing resource reads as an empty stream, which the decoder reports like any other.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    SetClipboardImage = [](const QImage& picture) { QGuiApplication::clipboard()->setImage(picture); };
    FormCreate();
}

TForm1::~TForm1() {
    session_.setObserver(nullptr);
}

// Creation: the session (the plot picture over its background, the lamp table), the controls
// in their initial state. Nothing is computed before the window is first activated.
void TForm1::FormCreate() {
    BuildControls();
    BuildTeachingAids();
    ConnectHandlers();
    SetTabOrder();
    SelectedSourceTakesTab();
    ApplyAccessibleNames();
    ScrollBox1->verticalScrollBar()->setValue(0);
    session_.setObserver(this);
}

ScrollBar* TForm1::bar(Parameter p) const {
    switch (p) {
    case Parameter::GratingConstant:
        return ScrollBar1;
    case Parameter::SlitWidth:
        return ScrollBar2;
    case Parameter::Wavelength:
        return ScrollBar3;
    case Parameter::SlitCount:
        break;
    }
    return ScrollBar4;
}

QRadioButton* TForm1::sourceButton(LightSource s) const {
    return sourceButtons_[static_cast<std::size_t>(s)];
}

std::string TForm1::DecimalSeparator() const {
    return SeparatorOf(locale_);
}

// --- showing the session ---

void TForm1::ShowSession() {
    ShowVisibility();
    if (session_.ordersShown())
        ShowOrderMarks();
    ShowReadouts();
    const Rgb8 swatch = session_.swatchColor();
    if (const QColor c(swatch.r, swatch.g, swatch.b); Shape1->brushColor() != c)
        Shape1->setBrushColor(c);
    ShowAccessibleTexts();
}

// Qt hands the focus of a hidden widget to the next one in the tab order, which would leave
// "Ende" focused after "Spektrum berechnen" or "Zurück", one Space press from closing the
// program unasked. The info page and Button1 take the focus with them instead.
void TForm1::ShowVisibility() {
    const Visibility& v = session_.visibility();
    const VisibilityWrites& w = session_.visibilityWrites();
    // Each control the session showed or hid since the last time, as the handler's step.
    const auto due = [&](int VisibilityWrites::*writes) {
        const bool changed = w.*writes != shownWrites_.*writes;
        shownWrites_.*writes = w.*writes;
        return changed;
    };
    if (due(&VisibilityWrites::Panel6)) {
        if (!v.Panel6) {
            HideLeavingNoFocus(Panel6);
        } else {
            Panel6->show();
            Panel6->raise();
        }
    }
    if (due(&VisibilityWrites::Panel5))
        Panel5->setVisible(v.Panel5);
    if (due(&VisibilityWrites::CheckBox1))
        CheckBox1->setVisible(v.CheckBox1);
    if (due(&VisibilityWrites::Button1)) {
        if (!v.Button1)
            HideLeavingNoFocus(Button1);
        else
            Button1->show();
    }
    if (due(&VisibilityWrites::ProgressBar1))
        ProgressBar1->setVisible(v.ProgressBar1);
    if (due(&VisibilityWrites::Edit5))
        Edit5->setVisible(v.Edit5);
    if (due(&VisibilityWrites::Edit6))
        Edit6->setVisible(v.Edit6);
}

void TForm1::ShowReadouts() {
    const Readouts& r = session_.readouts();
    if (r.generation == 0 || r.generation == readoutsShown_)
        return;
    readoutsShown_ = r.generation;
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    Edit1->setText(text(r.Edit1));
    Edit2->setText(text(r.Edit2));
    Edit3->setText(text(r.Edit3));
    Edit4->setText(text(r.Edit4));
    Label8->setText(text(r.Label8));
    Label9->setText(text(r.Label9));
    Label10->setText(text(r.Label10));
    Label11->setText(text(r.Label11));
    Label21->setText(text(r.Label21));
    for (QLabel* label : {Label8, Label9, Label10, Label11, Label21})
        label->adjustSize();
    Label8->setAccessibleName(text(r.names.slitCount));
    Label9->setAccessibleName(text(r.names.grating));
    Label10->setAccessibleName(text(r.names.slitWidth));
    Label11->setAccessibleName(text(r.names.light));
    Label21->setAccessibleName(text(r.names.sourceName));
}

void TForm1::ShowAccessibleTexts() {
    const AccessibleDescriptions d = session_.accessibleDescriptions();
    const auto describe = [](QWidget* w, const std::string& text) {
        if (const QString description = QString::fromStdString(text);
            w->accessibleDescription() != description)
            w->setAccessibleDescription(description);
    };
    describe(ScrollBar1, d.scrollBars.grating);
    describe(ScrollBar2, d.scrollBars.slitWidth);
    describe(ScrollBar3, d.scrollBars.wavelength);
    describe(ScrollBar4, d.scrollBars.slitCount);
    describe(PaintBox1, d.plot);
    describe(Image1, d.plot); // the pointer, and so a reader's hit test, lands here
    describe(PaintBox2, d.strip);
}

void TForm1::ApplyAccessibleNames() {
    for (QWidget* w : findChildren<QWidget*>())
        if (const std::string name = AccessibleName(w->objectName().toStdString(), session_.translate);
            !name.empty())
            w->setAccessibleName(QString::fromStdString(name));
    // The summary labels are named with their reading; until the first one they show nothing.
    for (QLabel* label : {Label8, Label9, Label10, Label11, Label21})
        label->setAccessibleName(tr("Übersicht, noch leer"));
    ShowAccessibleTexts();
}

// --- what the session asks for at once ---

void TForm1::plotPresented() {
    ShowSession();
    PaintBox1->present(WrapPicture(session_.picture()));
}

void TForm1::stripChanged() {
    ShowSession();
    PaintBox2->clear();
    if (session_.stripState() == StripState::Pattern)
        PaintBox2->paintColumns(session_.stripColors());
}

void TForm1::progressShown(bool) {
    ShowSession();
    progressShown_ = false;
}

// The white-light strip blocks the event loop, so the bar must paint itself while it runs:
// it is repainted at once when the new position changes the drawn length of the bar, at most
// once per screen frame. Each repaint is a round trip to the display (a fraction of a
// millisecond), so repainting all 190 or so visible steps would take the computation's own
// time many times over; a slow computation still shows every frame's advance. QProgressBar's
// own immediate repaint follows a coarser chunk rule and would advance in visible jumps, so it
// is held back.
void TForm1::progressAdvanced(int position) {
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

void TForm1::pendingEventsDue() {
    ShowSession();
    QCoreApplication::processEvents();
}

void TForm1::startupFocusDue() {
    ShowSession();
    Button1->setFocus();
}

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

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !session_.activationDone())
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
    return QWidget::event(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        // The user changed the regional settings: numbers take the new decimal separator.
        locale_ = systemLocale_();
        session_.decimalSeparatorChanged(DecimalSeparator());
        ShowSession();
    }
    QWidget::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && (watched == Image1 || watched == PaintBox2)) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == Image1) {
            session_.Image1MouseMove(p.x(), p.y());
            Edit6->setText(QString::fromStdString(session_.intensityReadout()));
        } else {
            session_.PaintBox2MouseMove(p.x());
        }
        Edit5->setText(QString::fromStdString(session_.angleReadout()));
        ShowVisibility();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Reached only over the window's own background: the panels take the moves over them.
void TForm1::mouseMoveEvent(QMouseEvent*) {
    session_.FormMouseMove();
    ShowVisibility();
}
