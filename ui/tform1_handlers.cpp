// Qt's signals turned into the session's events. The handler rules themselves live in the
// session; here is only what a desktop window adds: focus, the clipboard, the info picture.
#include "ui/tform1.h"

#include "session/window_layout.h"
#include "ui/accessible_nodes.h"
#include "ui/export_picture.h"
#include "ui/jpeg_decoder.h"
#include "ui/panel.h"
#include "ui/plot_area.h"
#include "ui/strip_area.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

void TForm1::connectHandlers() {
    for (Parameter p : AllParameters) {
        // valueChanged comes for every new position; ScrollBarNChange runs when it differs
        // from the one the session holds.
        connect(bar(p), &QScrollBar::valueChanged, this, [this, p](int position) {
            session_.positionChanged(p, position);
            showSession();
        });
        connect(bar(p), &ScrollBar::scroll, this, [this, p](ScrollBar::ScrollCode code) {
            if (code != ScrollBar::ScrollCode::EndScroll)
                return;
            session_.scrollEnded(p);
            showSession();
        });
    }

    // A radio button reports a click only when it becomes selected; clicking the source
    // that is already selected changes nothing.
    for (const SourceRole& role : LightSources()) {
        const LightSource source = role.source;
        connect(sourceButton(source), &QRadioButton::toggled, this, [this, source](bool checked) {
            if (!checked)
                return;
            // Chosen from the keyboard, the source keeps the focus, whatever the choice hides.
            const bool sourceFocused = qobject_cast<QRadioButton*>(focusWidget()) != nullptr;
            selectedSourceTakesTab();
            session_.sourceSelected(source);
            showSession();
            if (sourceFocused && !sourceButton(source)->hasFocus())
                sourceButton(source)->setFocus(Qt::OtherFocusReason);
        });
    }

    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool checked) {
        session_.singleSlitToggled(checked);
        showSession();
    });
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Ende, &QPushButton::clicked, this, &TForm1::EndeClick);
}

// Tab enters the sources at the selected one, from where the arrow keys move the selection;
// Qt's own rule, the one focused last, would land a keyboard user on a source that is not
// selected, from where the arrows only move the focus.
void TForm1::selectedSourceTakesTab() {
    bool anyChecked = false;
    for (const SourceRole& role : LightSources())
        if (QRadioButton* source = sourceButton(role.source)) {
            source->setFocusPolicy(source->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
            anyChecked = anyChecked || source->isChecked();
        }
    // The unknown lamp checks none: Tab enters the sources at the first.
    if (!anyChecked)
        for (const char* name : TabOrder())
            if (auto* source = findChild<QRadioButton*>(QString::fromLatin1(name))) {
                source->setFocusPolicy(Qt::StrongFocus);
                break;
            }
}

// The first computation waits until the window is on screen (the session lets pending events
// run first); later activations recompute nothing.
void TForm1::FormActivate() {
    if (session_.activationDone())
        return;
    session_.FormActivate();
    showSession();
    session_.applySetting(startSetting_);
    showSession();
}

// The button goes with the computation; the focus goes to the strip, which tells what it shows.
void TForm1::Button1Click() {
    const bool focused = Button1->hasFocus();
    session_.Button1Click();
    showSession();
    Notice1->announce(tr("Spektrum berechnet"));
    if (focused || !focusWidget())
        PaintBox2->setFocus(Qt::OtherFocusReason);
}

// "neu zeichnen" performs the click of "Zurück".
void TForm1::Button2Click() {
    Button5->click();
    Notice1->announce(tr("Kurve neu gezeichnet"));
}

// The export picture lives only for this click; a clipboard that refuses it has told the user
// already, and nothing else changes either way.
void TForm1::Button3Click() {
    if (copyToClipboard(exportPicture()))
        Notice1->announce(tr("Bilder in die Zwischenablage kopiert"));
}

QImage TForm1::exportPicture() {
    return ::ExportPicture(Panel1, PaintBox1->geometry(), Panel2, PaintBox2->geometry());
}

bool TForm1::copyToClipboard(const QImage& picture) {
    SetClipboardImage(picture);
    // setImage reports nothing: on X11 another client may keep the selection, and a platform
    // without a clipboard drops the picture. What the clipboard offers afterwards is the answer.
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    if (content && content->hasImage())
        return true;
    ShowMessage(tr("Das Bild konnte nicht in die Zwischenablage kopiert werden."));
    return false;
}

// The page is shown first, so that a message about a damaged picture appears over the page
// it concerns; without its picture the page still opens and "Zurück" still leads back.
void TForm1::Button4Click() {
    session_.Button4Click();
    showSession();
    // The focus goes onto the page with it: the arrow keys scroll it at once, and the focus
    // does not stay on "Info", hidden under the page.
    ScrollBox1->setFocus(Qt::OtherFocusReason);
    if (!infoPictureRead_) {
        QStringList lines;
        for (const std::string& line : session_.infoPageLines())
            lines << QString::fromStdString(line);
        InfoText1->setLines(lines);
        loadInfoPicture();
    }
}

// Decoded at the first showing only: the stream is compiled in and cannot change, so a
// damaged one is reported once rather than at every visit of the page.
void TForm1::loadInfoPicture() {
    infoPictureRead_ = true;
    try {
        Image2->setPixmap(QPixmap::fromImage(DecodeJpeg(InfoPictureBytes())));
    } catch (const JpegError& error) {
        // libjpeg's own words are English; they go to the log, the user reads the message in the
        // window's language.
        qWarning("Infobild: %s", error.detail().c_str());
        ShowMessage(tr("Das Infobild konnte nicht gelesen werden. Die Infoseite wird ohne Bild angezeigt."));
    }
}

// The full redraw, also the way back from the info page; the page opens at its top next time.
// Leaving the page, the focus returns to "Info", which opened it.
void TForm1::Button5Click() {
    const bool fromPage = !Panel6->isHidden();
    ScrollBox1->verticalScrollBar()->setValue(0);
    session_.Button5Click();
    showSession();
    if (fromPage)
        Button4->setFocus(Qt::OtherFocusReason);
}

void TForm1::EndeClick() {
    close();
}
