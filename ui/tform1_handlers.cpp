// The event handlers. Every handler runs to completion on the user-interface thread and
// calls the renderers and strip routines directly.
#include "tform1.h"

#include "export_picture.h"
#include "jpeg_decoder.h"
#include "panel.h"
#include "plot_area.h"
#include "strip_area.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

void TForm1::ConnectHandlers() {
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm1::ScrollBar4Change);
    connect(ScrollBar1, &ScrollBar::scroll, this, &TForm1::ScrollBar1Scroll);
    connect(ScrollBar2, &ScrollBar::scroll, this, &TForm1::ScrollBar2Scroll);
    connect(ScrollBar3, &ScrollBar::scroll, this, &TForm1::ScrollBar3Scroll);
    connect(ScrollBar4, &ScrollBar::scroll, this, &TForm1::ScrollBar4Scroll);

    // A radio button reports a click only when it becomes selected; clicking the source
    // that is already selected changes nothing.
    const auto onSelect = [this](QRadioButton* button, auto handler) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked) {
                SelectedSourceTakesTab();
                handler();
            }
        });
    };
    onSelect(RadioButton1, [this] { RadioButton1Click(); });
    onSelect(RadioButton2, [this] { RadioButton2Click(); });
    QRadioButton* const lampButtons[] = {RadioButton5, RadioButton4, RadioButton3,
                                         RadioButton6, RadioButton7, RadioButton8};
    for (int k = 1; k <= LampCount; ++k)
        onSelect(lampButtons[k - 1], [this, k] { LampButtonClick(k); });

    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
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
void TForm1::SelectedSourceTakesTab() {
    for (QRadioButton* source : {RadioButton1, RadioButton2, RadioButton5, RadioButton4, RadioButton3,
                                 RadioButton6, RadioButton7, RadioButton8})
        source->setFocusPolicy(source->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// g, b and N: the curve follows at once; a pending white-light strip request lapses,
// because the parameters it was for have changed.
void TForm1::ScrollBar1Change() {
    RedrawCurve();
    HideLeavingNoFocus(Button1);
}

void TForm1::ScrollBar2Change() {
    RedrawCurve();
    HideLeavingNoFocus(Button1);
}

void TForm1::ScrollBar3Change() {
    RedrawCurve();
}

void TForm1::ScrollBar4Change() {
    RedrawCurve();
    HideLeavingNoFocus(Button1);
}

namespace {
// At the end of a scroll action on g, b or N the strip is painted again, except for white
// light, where the slow computation is offered on a button instead.
void EndOfParameterScroll(TForm1& form, ScrollBar::ScrollCode code) {
    if (code != ScrollBar::ScrollCode::EndScroll)
        return;
    if (form.SelectedSource() != LightSource::White)
        form.ShowPattern();
    else
        form.Button1->show();
}
} // namespace

void TForm1::ScrollBar1Scroll(ScrollBar::ScrollCode code) {
    EndOfParameterScroll(*this, code);
}

void TForm1::ScrollBar2Scroll(ScrollBar::ScrollCode code) {
    EndOfParameterScroll(*this, code);
}

void TForm1::ScrollBar4Scroll(ScrollBar::ScrollCode code) {
    EndOfParameterScroll(*this, code);
}

// The wavelength bar is reachable with the mouse only in monochromatic mode, but it stays
// in the tab order; under white light its strip stays black and it never offers Button1.
void TForm1::ScrollBar3Scroll(ScrollBar::ScrollCode code) {
    if (code == ScrollBar::ScrollCode::EndScroll && SelectedSource() != LightSource::White)
        ShowPattern();
}

void TForm1::RadioButton1Click() {
    Panel5->hide();
    CheckBox1->show();
    DrawMonochromaticCurve();
    ShowPattern();
}

void TForm1::RadioButton2Click() {
    Panel5->show();
    CheckBox1->show();
    DrawWhiteCurves();
    ShowPattern();
}

// Lamps have no single-slit curve: the check box goes (keeping its tick for later).
void TForm1::LampButtonClick(int lamp) {
    Panel5->show();
    CheckBox1->hide();
    DrawLampCurves(lamp);
    ShowPattern();
}

// Only the single-slit overlay changed: redraw the curves, leave the strip as it is.
void TForm1::CheckBox1Click() {
    const LightSource source = SelectedSource();
    if (source == LightSource::Monochromatic)
        DrawMonochromaticCurve(CurveVariant::CheckBox);
    else if (source == LightSource::White)
        DrawWhiteCurves(CurveVariant::CheckBox);
}

void TForm1::Button1Click() {
    ShowPattern();
}

void TForm1::Button2Click() {
    Button5->click();
}

// The export picture lives only for this click; a clipboard that refuses it has told the user
// already, and nothing else changes either way.
void TForm1::Button3Click() {
    CopyToClipboard(ExportPicture());
}

QImage TForm1::ExportPicture() {
    return ::ExportPicture(Panel1, PaintBox1->geometry(), Panel2, PaintBox2->geometry());
}

bool TForm1::CopyToClipboard(const QImage& picture) {
    SetClipboardImage(picture);
    // setImage reports nothing: on X11 another client may keep the selection, and a platform
    // without a clipboard drops the picture. What the clipboard offers afterwards is the answer.
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    if (content && content->hasImage())
        return true;
    ShowMessage(QStringLiteral("Das Bild konnte nicht in die Zwischenablage kopiert werden."));
    return false;
}

// The page is shown first, so that a message about a damaged picture appears over the page
// it concerns; without its picture the page still opens and "Zurück" still leads back.
void TForm1::Button4Click() {
    Panel6->show();
    Panel6->raise();
    // The focus goes onto the page with it: the arrow keys scroll it at once, and the focus
    // does not stay on "Info", hidden under the page.
    ScrollBox1->setFocus(Qt::OtherFocusReason);
    if (!infoPictureRead_)
        LoadInfoPicture();
}

// Decoded at the first showing only: the stream is compiled in and cannot change, so a
// damaged one is reported once rather than at every visit of the page.
void TForm1::LoadInfoPicture() {
    infoPictureRead_ = true;
    try {
        Image2->setPixmap(QPixmap::fromImage(DecodeJpeg(InfoPictureBytes())));
    } catch (const JpegError& error) {
        // libjpeg's own words are English; they go to the log, the user reads German.
        qWarning("Infobild: %s", error.detail().c_str());
        ShowMessage(QStringLiteral("Das Infobild konnte nicht gelesen werden. Die Infoseite wird ohne "
                                   "Bild angezeigt."));
    }
}

// The full redraw, also the way back from the info page: curve and strip are recomputed
// for the selected source, the white-light strip included.
void TForm1::Button5Click() {
    ScrollBox1->verticalScrollBar()->setValue(0);
    HideLeavingNoFocus(Panel6);
    ReadParameters();
    HideLeavingNoFocus(Button1);
    // Let the uncovered panels repaint before the computation blocks the window.
    QCoreApplication::processEvents();
    const LightSource source = SelectedSource();
    if (source == LightSource::Monochromatic) {
        DrawMonochromaticCurve();
    } else if (source == LightSource::White) {
        DrawWhiteCurves();
        ComputeWhitePattern();
    } else {
        DrawLampCurves(LampNumber(source));
        ComputeLampPattern(LampNumber(source));
    }
    PaintStrip();
}

void TForm1::EndeClick() {
    close();
}
