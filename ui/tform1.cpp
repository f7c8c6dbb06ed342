#include "ui/tform1.h"

#include "session/colour_words.h"
#include "session/info_text.h"
#include "session/window_layout.h"
#include "ui/accessible_nodes.h"
#include "ui/measurement_window.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionProgressBar>
#include <algorithm>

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
    InstallAccessibleNodes();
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
    buildControls();
    buildTeachingAids();
    buildMeasuring();
    buildLab();
    buildCommands();
    connectHandlers();
    // The plot and the strip are read by keyboard (Tab only: a click keeps the mouse's way).
    // Qt places a widget in the tab order only while it takes the focus by Tab.
    PaintBox1->setFocusPolicy(Qt::TabFocus);
    PaintBox1->installEventFilter(this);
    PaintBox2->setFocusPolicy(Qt::TabFocus);
    buildTabOrder();
    selectedSourceTakesTab();
    setReadout(Edit5, QString());
    setReadout(Edit6, QString());
    applyAccessibleNames();
    ScrollBox1->verticalScrollBar()->setValue(0);
    // The window itself holds the focus until it is ready, or Qt would hand it to the first
    // Tab stop on activation and a reader announce that stop before the first curve.
    setFocus(Qt::OtherFocusReason);
    session_.setObserver(this);
}

ScrollBar* TForm1::bar(Parameter p) const {
    return findChild<ScrollBar*>(QString::fromLatin1(RoleOf(p).bar));
}

QRadioButton* TForm1::sourceButton(LightSource s) const {
    return findChild<QRadioButton*>(QString::fromLatin1(RoleOf(s).button));
}

std::string TForm1::decimalSeparator() const {
    return SeparatorOf(locale_);
}

// --- showing the session ---

void TForm1::showSession() {
    showVisibility();
    showControls();
    if (session_.lab().measuring.on() || !measurementWindow_->isHidden())
        showMeasurements();
    showLab();
    showReadouts();
    const Rgb8 swatch = session_.pointer().swatch;
    if (const QColor c(swatch.r, swatch.g, swatch.b); Shape1->brushColor() != c) {
        Shape1->setBrushColor(c);
        Shape1->setAccessibleName(QString::fromStdString(AccessibleName("Shape1", session_.translate) + ": " +
                                                         ColourWords(swatch, session_.translate)));
    }
    showAccessibleTexts();
}

// Qt hands the focus of a hidden widget to the next one in the tab order, which would leave
// "Ende" focused after "Spektrum berechnen" or "Zurück", one Space press from closing the
// program unasked. The info page and Button1 take the focus with them instead.
void TForm1::showVisibility() {
    const Visibility& v = session_.visibility();
    // Each control the session showed or hid since the last time, as the handler's step.
    for (const ChangingRole& c : ChangingControls) {
        const auto i = static_cast<std::size_t>(c.control);
        if (v.writes[i] == shownWrites_[i])
            continue;
        shownWrites_[i] = v.writes[i];
        auto* w = findChild<QWidget*>(QString::fromLatin1(c.name));
        const bool shown = v.shown[i];
        if (shown) {
            w->show();
        } else {
            hideLeavingNoFocus(w);
        }
        switch (c.control) {
        case Changing::Panel6:
            if (shown)
                Panel6->raise();
            showCovered(v[Changing::Panel5], v[Changing::Panel6]);
            break;
        case Changing::Panel5:
            showCovered(v[Changing::Panel5], v[Changing::Panel6]);
            break;
        case Changing::Button1:
            if (shown && !offerAnnounced_ && !Button1->isHidden() &&
                session_.strip().state == StripState::AwaitingSpectrum) {
                offerAnnounced_ = true;
                Notice1->announce(tr("Schirmbild gelöscht – Spektrum berechnen drücken"));
            }
            break;
        default:
            break;
        }
    }
}

// A preset moves the bars, the source and the tick in the session; the controls follow without
// reporting it back as the user's events.
void TForm1::showControls() {
    for (Parameter p : AllParameters)
        if (ScrollBar* b = bar(p); b->value() != session_.controls().position(p)) {
            const QSignalBlocker quiet(b);
            b->setValue(session_.controls().position(p));
        }
    if (session_.lab().unknownLamp.nameHidden()) {
        uncheckSources();
    } else if (QRadioButton* selected = sourceButton(session_.controls().source); !selected->isChecked()) {
        const QSignalBlocker quiet(selected);
        selected->setChecked(true);
        selectedSourceTakesTab();
    }
    if (CheckBox1->isChecked() != session_.controls().singleSlit)
        CheckBox1->setChecked(session_.controls().singleSlit);
}

void TForm1::showReadouts() {
    const Readouts& r = session_.readouts();
    if (r.generation == 0 || r.generation == readoutsShown_)
        return;
    readoutsShown_ = r.generation;
    // Only what changed is written: each write of an edit tells a screen reader that its whole
    // text was deleted and inserted again, a flood of events for nothing new.
    const auto edit = [](QLineEdit* e, const std::string& s) {
        if (const QString t = QString::fromStdString(s); e->text() != t)
            e->setText(t);
    };
    const auto label = [](QLabel* l, const std::string& s, const std::string& name) {
        if (const QString t = QString::fromStdString(s); l->text() != t) {
            l->setText(t);
            l->adjustSize();
        }
        if (const QString n = QString::fromStdString(name); l->accessibleName() != n)
            l->setAccessibleName(n);
    };
    for (const ReadoutField& f : ReadoutFields(r)) {
        auto* w = findChild<QWidget*>(QString::fromLatin1(f.control));
        if (f.accessibleName)
            label(static_cast<QLabel*>(w), f.text, *f.accessibleName);
        else
            edit(static_cast<QLineEdit*>(w), f.text);
    }
}

void TForm1::showAccessibleTexts() {
    const AccessibleDescriptions d = session_.accessibleDescriptions();
    const auto describe = [](QWidget* w, const std::string& text) {
        if (const QString description = QString::fromStdString(text);
            w->accessibleDescription() != description)
            w->setAccessibleDescription(description);
    };
    // Qt's bridge sends a name change with the object in place of the new name, so a reader has
    // nothing to speak from it: the focused bar's new name is spoken as a notice as well.
    const auto valueName = [this](ScrollBar* bar, const std::string& value) {
        if (SetValueName(
                bar,
                QString::fromStdString(AccessibleName(bar->objectName().toStdString(), session_.translate)),
                QString::fromStdString(value)) &&
            bar->hasFocus())
            Notice1->announce(bar->accessibleName());
    };
    for (Parameter p : AllParameters)
        valueName(bar(p), d.scrollBars[static_cast<std::size_t>(p)]);
    // One node describes the plot: the plot area, the keyboard's Tab stop. The pointer layer over
    // it is named only.
    describe(PaintBox1, d.plot);
    describe(PaintBox2, d.strip);
}

void TForm1::applyAccessibleNames() {
    for (QWidget* w : findChildren<QWidget*>())
        if (const std::string name = AccessibleName(w->objectName().toStdString(), session_.translate);
            !name.empty())
            w->setAccessibleName(QString::fromStdString(name));
    const auto named = [this](QWidget* w, const char* key) {
        w->setAccessibleName(QString::fromStdString(AccessibleName(key, session_.translate)));
    };
    // The sources as one set: Qt's bridge carries no group membership of a radio button, so
    // its description tells the set and the place in it, in Tab order.
    QList<QRadioButton*> sources;
    for (const char* name : TabOrder())
        if (auto* source = findChild<QRadioButton*>(QString::fromLatin1(name)))
            sources << source;
    for (qsizetype i = 0; i < sources.size(); ++i)
        sources[i]->setAccessibleDescription(tr("Lichtquelle, %1 von %2").arg(i + 1).arg(sources.size()));
    named(ScrollBox1->verticalScrollBar(), "ScrollBox1.bar");
    named(ScrollBox1->viewport(), "ScrollBox1.viewport");
    // The summary labels are named with their reading; until the first one they show nothing.
    for (const ReadoutField& f : ReadoutFields(session_.readouts()))
        if (f.accessibleName)
            findChild<QWidget*>(QString::fromLatin1(f.control))
                ->setAccessibleName(QString::fromStdString(EmptySummaryName(session_.translate)));
    showAccessibleTexts();
}

// --- what the session asks for at once ---

void TForm1::plotPresented() {
    showSession();
    PaintBox1->present(WrapPicture(session_.picture()));
}

void TForm1::stripChanged() {
    showSession();
    const bool painted = session_.strip().state == StripState::Pattern;
    if (painted)
        offerAnnounced_ = false;
    PaintBox2->showStrip(session_.strip().picture, painted);
}

void TForm1::progressShown(bool) {
    showSession();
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
        return span > 0 ? contents * qint64(ProgressBar1->shownValue() - ProgressBar1->minimum()) / span : 0;
    };
    const qint64 before = drawnWidth();
    ProgressBar1->setShownValue(position);
    const bool due = !progressShown_ || progressPainted_.elapsed() >= progressRepaintInterval_;
    if ((drawnWidth() != before || !progressShown_) && due) {
        progressShown_ = true;
        ProgressBar1->repaint();
        progressPainted_.start();
    }
}

void TForm1::pendingEventsDue() {
    showSession();
    QCoreApplication::processEvents();
}

// No control takes the focus before the window is ready: "Spektrum berechnen" would be
// announced and vanish at once.
void TForm1::startupFocusDue() {
    showSession();
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

// A covered control takes no focus while covered, and gets its own way of taking it back after.
void TForm1::coverFocus(QWidget* w, bool covered) {
    QList<QWidget*> all = w->findChildren<QWidget*>();
    all.prepend(w);
    for (QWidget* c : all) {
        if (covered && c->focusPolicy() != Qt::NoFocus) {
            coveredFocus_.insert(c, c->focusPolicy());
            c->setFocusPolicy(Qt::NoFocus);
        } else if (!covered && coveredFocus_.contains(c)) {
            c->setFocusPolicy(coveredFocus_.take(c));
        }
    }
}

// A control under the wavelength cover or under the info page is hidden with it: the cover
// paints over it anyway, and hidden it is neither a Tab stop nor reported as showing.
void TForm1::showCovered(bool wavelengthCovered, bool pageShown) {
    const auto cover = [this](std::initializer_list<QWidget*> widgets, bool covered) {
        for (QWidget* w : widgets)
            if (w->isHidden() != covered) {
                if (covered)
                    hideLeavingNoFocus(w);
                else
                    w->show();
                coverFocus(w, covered);
            }
    };
    cover({Label3, Label19, Label20, Shape1, ScrollBar3, Edit3}, wavelengthCovered);
    cover({Panel1, Panel2, Panel3}, pageShown);
    if (!pageShown) {
        // What changed the rules' own focus policies while covered counts, not the stored ones.
        selectedSourceTakesTab();
        for (QLineEdit* readout : {Edit5, Edit6})
            setReadout(readout, readout->text());
    }
}

// A pointer readout is a Tab stop only while it shows something.
void TForm1::setReadout(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
    edit->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void TForm1::hideLeavingNoFocus(QWidget* w) {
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
    // The page's stops in order: "Zurück", the scrolling box, the page as text.
    const std::array<QWidget*, 3> stops{Button5, ScrollBox1, InfoText1};
    const auto at = std::find(stops.begin(), stops.end(), focusWidget());
    const std::size_t here = at == stops.end() ? 0 : static_cast<std::size_t>(at - stops.begin());
    const std::size_t target = at == stops.end() ? 0 : (here + (next ? 1 : stops.size() - 1)) % stops.size();
    stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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
        session_.decimalSeparatorChanged(decimalSeparator());
        showSession();
    }
    QWidget::changeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Image1 && watched != PaintBox1 && watched != PaintBox2)
        return QWidget::eventFilter(watched, event);
    auto* area = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseMove: {
        if (watched == PaintBox1)
            break;
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == Image1) {
            session_.Image1MouseMove(p.x(), p.y());
            setReadout(Edit6, QString::fromStdString(session_.pointer().intensity));
            if (session_.lab().comparing.resolvingShown())
                showOverlay();
            // The panels that follow the pointer's column.
            figureWindows_->show(session_.figures());
        } else {
            session_.PaintBox2MouseMove(p.x());
        }
        setReadout(Edit5, QString::fromStdString(session_.pointer().angle));
        showVisibility();
        return true;
    }
    case QEvent::MouseButtonPress:
        // While measuring, a click or tap on the plot measures the maximum nearest to it.
        if (watched == Image1 && session_.lab().measuring.on() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            measureAt(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            return true;
        }
        break;
    case QEvent::KeyPress: {
        // While measuring, Enter on the plot measures the maximum nearest to the reading position.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == PaintBox1 && session_.lab().measuring.on() &&
            (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            measureAt(session_.pointer().readingColumn);
            return true;
        }
        return readingKeyPressed(area, static_cast<QKeyEvent*>(event));
    }
    case QEvent::FocusIn:
        readingFocusChanged(area, true);
        break;
    case QEvent::FocusOut:
        readingFocusChanged(area, false);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The plot or strip takes the focus under its own name and description; a reading replaces the
// name only while the keys move the reading position.
void TForm1::readingFocusChanged(QWidget* area, bool focused) {
    static_cast<Panel*>(area->parentWidget())->setFocusFrame(focused);
    if (const QString name =
            QString::fromStdString(AccessibleName(area->objectName().toStdString(), session_.translate));
        area->accessibleName() != name)
        area->setAccessibleName(name);
}

// Left and Right move the reading position one column (with Shift ten), Home and End go to
// the ends, Page Up and Page Down to the previous or next principal maximum of the curve. The
// readouts show what the pointer would show there, and the focused area's name speaks it.
bool TForm1::readingKeyPressed(QWidget* area, const QKeyEvent* key) {
    static const std::pair<int, ReadingKey> Keys[] = {
        {Qt::Key_Left, ReadingKey::Left},     {Qt::Key_Right, ReadingKey::Right},
        {Qt::Key_Home, ReadingKey::Home},     {Qt::Key_End, ReadingKey::End},
        {Qt::Key_PageUp, ReadingKey::PageUp}, {Qt::Key_PageDown, ReadingKey::PageDown}};
    const auto found = std::find_if(std::begin(Keys), std::end(Keys),
                                    [key](const auto& k) { return k.first == key->key(); });
    if (found == std::end(Keys))
        return false;
    QString spoken =
        QString::fromStdString(session_.readingKey(area == PaintBox2 ? ReadingArea::Strip : ReadingArea::Plot,
                                                   found->second, key->modifiers() & Qt::ShiftModifier));
    if (area != PaintBox2) {
        setReadout(Edit6, QString::fromStdString(session_.pointer().intensity));
        if (session_.lab().comparing.resolvingShown())
            showOverlay();
        // The resolving power, where it is shown, is read with the position.
        if (session_.lab().comparing.resolvingShown())
            if (const std::string r =
                    session_.lab().comparing.resolvingPowerText(session_.pointer().readingColumn);
                !r.empty())
                spoken += QStringLiteral("; ") + QString::fromStdString(r);
    }
    setReadout(Edit5, QString::fromStdString(session_.pointer().angle));
    showVisibility();
    area->setAccessibleName(spoken);
    Notice1->announce(spoken); // the name change alone reaches no reader (see showAccessibleTexts)
    return true;
}

// On the info page: Escape leaves it as "Zurück" does, Home and End scroll to its ends.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (!Panel6->isHidden()) {
        QScrollBar* bar = ScrollBox1->verticalScrollBar();
        switch (event->key()) {
        case Qt::Key_Escape:
            Button5->click();
            return;
        case Qt::Key_Home:
            bar->setValue(bar->minimum());
            return;
        case Qt::Key_End:
            bar->setValue(bar->maximum());
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

// Reached only over the window's own background: the panels take the moves over them.
void TForm1::mouseMoveEvent(QMouseEvent*) {
    session_.FormMouseMove();
    if (session_.lab().comparing.resolvingShown())
        showOverlay();
    showVisibility();
}
