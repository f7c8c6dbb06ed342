// The event handlers. Every handler runs to completion on the user-interface thread and
// calls the renderers and strip routines directly.
#include "tform1.h"

#include "panel.h"
#include "strip_area.h"

#include <QCheckBox>
#include <QCoreApplication>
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
            if (checked)
                handler();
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

// g, b and N: the curve follows at once; a pending white-light strip request lapses,
// because the parameters it was for have changed.
void TForm1::ScrollBar1Change() {
    RedrawCurve();
    Button1->hide();
}

void TForm1::ScrollBar2Change() {
    RedrawCurve();
    Button1->hide();
}

void TForm1::ScrollBar3Change() {
    RedrawCurve();
}

void TForm1::ScrollBar4Change() {
    RedrawCurve();
    Button1->hide();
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

// The clipboard export of the plot and the strip arrives with the info page work.
void TForm1::Button3Click() {}

void TForm1::Button4Click() {
    Panel6->show();
    Panel6->raise();
}

// The full redraw, also the way back from the info page: curve and strip are recomputed
// for the selected source, the white-light strip included.
void TForm1::Button5Click() {
    ScrollBox1->verticalScrollBar()->setValue(0);
    Panel6->hide();
    ReadParameters();
    Button1->hide();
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
