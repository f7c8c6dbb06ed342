// The handler rules of the window, in the order of their steps. Every handler runs to
// completion; only FormActivate and Button5Click let pending window events run, each once,
// before they compute.
#include "session/session.h"

#include "model/wavelength_color.h"
#include "pattern/lamp_pattern.h"
#include "pattern/white_pattern.h"
#include "plot/lamp_curves.h"
#include "plot/monochromatic_curve.h"
#include "plot/white_curves.h"
#include "session/readout_text.h"

#include <utility>

Session::Session(PlotPicture background, std::string separator)
    : Plot(std::move(background)), separator_(std::move(separator)), presented_(Plot.image()) {
    InitLineTable(Lines);
}

void Session::setControls(const ScrollPositions& positions, LightSource source, bool singleSlit) {
    positions_ = positions;
    source_ = source;
    singleSlit_ = singleSlit;
}

// --- events ---

// The first computation waits until the window is on screen, so the user sees the window
// before the curve; later activations (switching applications, restoring) recompute nothing.
void Session::FormActivate() {
    if (activated_)
        return;
    activated_ = true;
    observer_->pendingEventsDue();
    ReadParameters();
    UpdateReadouts();
    observer_->startupFocusDue();
    DrawMonochromaticCurve();
    ShowPattern(); // hides Button1, which had the focus: the window starts with no focus
}

void Session::positionChanged(Parameter p, int position) {
    if (PositionOf(positions_, p) == position)
        return;
    PositionOf(positions_, p) = position;
    switch (p) {
    case Parameter::GratingConstant:
        return ScrollBar1Change();
    case Parameter::SlitWidth:
        return ScrollBar2Change();
    case Parameter::Wavelength:
        return ScrollBar3Change();
    case Parameter::SlitCount:
        return ScrollBar4Change();
    }
}

void Session::scrollEnded(Parameter p) {
    switch (p) {
    case Parameter::GratingConstant:
        return ScrollBar1Scroll();
    case Parameter::SlitWidth:
        return ScrollBar2Scroll();
    case Parameter::Wavelength:
        return ScrollBar3Scroll();
    case Parameter::SlitCount:
        return ScrollBar4Scroll();
    }
}

void Session::sourceSelected(LightSource source) {
    if (source == source_)
        return;
    source_ = source;
    if (source == LightSource::Monochromatic)
        RadioButton1Click();
    else if (source == LightSource::White)
        RadioButton2Click();
    else
        LampButtonClick(LampNumber(source));
}

void Session::singleSlitToggled(bool ticked) {
    singleSlit_ = ticked;
    CheckBox1Click();
}

void Session::Image1MouseMove(int x, int y) {
    Show(&Visibility::Edit5, true);
    Show(&Visibility::Edit6, true);
    angleReadout_ = AngleReadoutText(x, separator_);
    intensityReadout_ = IntensityReadoutText(y, separator_);
}

void Session::PaintBox2MouseMove(int x) {
    Show(&Visibility::Edit5, true);
    angleReadout_ = AngleReadoutText(x, separator_);
}

void Session::FormMouseMove() {
    Show(&Visibility::Edit5, false);
    Show(&Visibility::Edit6, false);
}

void Session::decimalSeparatorChanged(std::string separator) {
    separator_ = std::move(separator);
    if (activated_) {
        // The renderers leave working values (the last wavelength drawn, N = 1 after a
        // single-slit curve) in the state; the readouts show the scroll bars' values.
        ReadParameters(false);
        UpdateReadouts();
    }
}

// --- scroll bars ---

// g, b and N: the curve follows at once; a pending white-light strip request lapses,
// because the parameters it was for have changed.
void Session::ScrollBar1Change() {
    RedrawCurve();
    Show(&Visibility::Button1, false);
}

void Session::ScrollBar2Change() {
    RedrawCurve();
    Show(&Visibility::Button1, false);
}

void Session::ScrollBar3Change() {
    RedrawCurve();
}

void Session::ScrollBar4Change() {
    RedrawCurve();
    Show(&Visibility::Button1, false);
}

// At the end of a scroll action on g, b or N the strip is painted again, except for white
// light, where the slow computation is offered on a button instead.
void Session::EndOfParameterScroll() {
    if (SelectedSource() != LightSource::White)
        ShowPattern();
    else
        Show(&Visibility::Button1, true);
}

void Session::ScrollBar1Scroll() {
    EndOfParameterScroll();
}

void Session::ScrollBar2Scroll() {
    EndOfParameterScroll();
}

void Session::ScrollBar4Scroll() {
    EndOfParameterScroll();
}

// The wavelength bar is reachable with the mouse only in monochromatic mode, but it stays
// in the tab order; under white light its strip stays black and it never offers Button1.
void Session::ScrollBar3Scroll() {
    if (SelectedSource() != LightSource::White)
        ShowPattern();
}

// --- light sources and the check box ---

void Session::RadioButton1Click() {
    Show(&Visibility::Panel5, false);
    Show(&Visibility::CheckBox1, true);
    DrawMonochromaticCurve();
    ShowPattern();
}

void Session::RadioButton2Click() {
    Show(&Visibility::Panel5, true);
    Show(&Visibility::CheckBox1, true);
    DrawWhiteCurves();
    ShowPattern();
}

// Lamps have no single-slit curve: the check box goes (keeping its tick for later).
void Session::LampButtonClick(int lamp) {
    Show(&Visibility::Panel5, true);
    Show(&Visibility::CheckBox1, false);
    DrawLampCurves(lamp);
    ShowPattern();
}

// Only the single-slit overlay changed: redraw the curves, leave the strip as it is.
void Session::CheckBox1Click() {
    const LightSource source = SelectedSource();
    if (source == LightSource::Monochromatic)
        DrawMonochromaticCurve(CurveVariant::CheckBox);
    else if (source == LightSource::White)
        DrawWhiteCurves(CurveVariant::CheckBox);
}

// --- buttons ---

void Session::Button1Click() {
    ShowPattern();
}

void Session::Button2Click() {
    Button5Click();
}

void Session::Button4Click() {
    Show(&Visibility::Panel6, true);
}

// The full redraw, also the way back from the info page: curve and strip are recomputed
// for the selected source, the white-light strip included. (The front end scrolls the info
// page back to its top first.)
void Session::Button5Click() {
    Show(&Visibility::Panel6, false);
    ReadParameters();
    Show(&Visibility::Button1, false);
    // Let the uncovered panels repaint before the computation blocks the window.
    observer_->pendingEventsDue();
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

// --- shared routines ---

void Session::ReadParameters(bool clearStrip) {
    SetParametersFromScrollBars(State, positions_);
    if (clearStrip && stripPainted_) {
        stripPainted_ = false;
        observer_->stripChanged();
    }
}

void Session::UpdateReadouts() {
    ++readouts_.generation;
    readouts_.Edit1 = GratingEditText(State.GratingConstant, separator_);
    readouts_.Edit2 = SlitWidthEditText(State.SlitWidth, separator_);
    readouts_.Edit3 = WavelengthEditText(State.Wavelength, separator_);
    readouts_.Edit4 = std::to_string(positions_.slitCount);
    readouts_.Label8 = SlitCountLabelText(State.SlitCount, translate);
    readouts_.Label9 = GratingLabelText(State.GratingConstant, separator_);
    readouts_.Label10 = SlitWidthLabelText(State.SlitWidth, separator_);
    SourceReadout source = SourceReadoutText(SelectedSource(), State.Wavelength, separator_, translate);
    readouts_.Label11 = std::move(source.afterLambda);
    readouts_.Label21 = std::move(source.sourceName);
    readouts_.names = SummaryAccessibleNames(State, SelectedSource(), separator_, translate);
}

void Session::RedrawCurve() {
    ReadParameters();
    const LightSource source = SelectedSource();
    if (source == LightSource::Monochromatic)
        DrawMonochromaticCurve();
    else if (source == LightSource::White)
        DrawWhiteCurves();
    else
        DrawLampCurves(LampNumber(source));
}

void Session::ShowPattern() {
    Show(&Visibility::Button1, false);
    const LightSource source = SelectedSource();
    if (source == LightSource::White)
        ComputeWhitePattern();
    else if (IsLamp(source))
        ComputeLampPattern(LampNumber(source));
    // Monochromatic: the colours of the last curve are already there.
    PaintStrip();
}

// The check-box variant reads the parameters without clearing the strip and leaves the strip
// colours alone: only the overlay changed. The full variant's second read, before the
// overlay, finds the strip cleared already.
void Session::DrawMonochromaticCurve(CurveVariant variant) {
    const bool full = variant == CurveVariant::Full;
    ReadParameters(full);
    Plot.DrawBackground();
    UpdateReadouts();
    DrawMonochromaticMainCurve(State, Maxima, Plot, Colors, variant);
    if (singleSlit_) {
        if (full)
            ReadParameters(true);
        DrawMonochromaticSingleSlitCurve(State, Plot);
    }
    PresentPlot();
    if (full) {
        // The swatch shows the light of the wavelength bar at monochromatic brightness.
        const WaveColor c = WavelengthToColor(State.Wavelength, LightSource::Monochromatic);
        const std::uint32_t packed = PackedColor(c);
        swatch_ = {static_cast<int>(packed & 0xFF), static_cast<int>(packed >> 8 & 0xFF),
                   static_cast<int>(packed >> 16 & 0xFF)};
    }
}

void Session::DrawWhiteCurves(CurveVariant variant) {
    ReadParameters(variant == CurveVariant::Full);
    Plot.DrawBackground();
    UpdateReadouts();
    ::DrawWhiteCurves(State, Maxima, Plot, singleSlit_, variant);
    PresentPlot();
}

void Session::DrawLampCurves(int lamp) {
    ReadParameters(true);
    Plot.DrawBackground();
    UpdateReadouts();
    ::DrawLampCurves(lamp, Lines, State, Maxima, Plot);
    PresentPlot();
}

// The white-light strip blocks the window for 351 000 intensity evaluations; the progress bar
// is the only feedback.
void Session::ComputeWhitePattern() {
    Show(&Visibility::ProgressBar1, true);
    observer_->progressShown(true);
    ReadParameters(true);
    ::ComputeWhitePattern(State, Colors, [this](int position) { observer_->progressAdvanced(position); });
    Show(&Visibility::ProgressBar1, false);
    observer_->progressShown(false);
}

void Session::ComputeLampPattern(int lamp) {
    ReadParameters(true);
    ::ComputeLampPattern(lamp, Lines, State, Colors);
}

void Session::PresentPlot() {
    presented_ = Plot.image();
    observer_->plotPresented();
}

void Session::PaintStrip() {
    painted_ = Colors;
    stripPainted_ = true;
    observer_->stripChanged();
}

// The write counts lie in VisibilityWrites in the order of the flags in Visibility.
void Session::Show(bool Visibility::*control, bool visible) {
    visible_.*control = visible;
    static constexpr std::pair<bool Visibility::*, int VisibilityWrites::*> Counts[] = {
        {&Visibility::Button1, &VisibilityWrites::Button1},
        {&Visibility::CheckBox1, &VisibilityWrites::CheckBox1},
        {&Visibility::Panel5, &VisibilityWrites::Panel5},
        {&Visibility::Panel6, &VisibilityWrites::Panel6},
        {&Visibility::ProgressBar1, &VisibilityWrites::ProgressBar1},
        {&Visibility::Edit5, &VisibilityWrites::Edit5},
        {&Visibility::Edit6, &VisibilityWrites::Edit6}};
    for (const auto& [flag, count] : Counts)
        if (flag == control)
            ++(writes_.*count);
}

// --- what a front end shows ---

StripState Session::stripState() const {
    if (stripPainted_)
        return StripState::Pattern;
    return activated_ && visible_.Button1 ? StripState::AwaitingSpectrum : StripState::Black;
}

AccessibleDescriptions Session::accessibleDescriptions() const {
    const ShownSetting setting{source_, positions_, singleSlit_};
    return {ScrollBarValueTexts(positions_, separator_, translate),
            PlotDescription(setting, activated_, separator_, translate),
            StripDescription(stripState(), setting, separator_, translate)};
}
