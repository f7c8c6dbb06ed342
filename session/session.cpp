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
#include "session/colour_words.h"
#include "session/csv_export.h"
#include "session/info_text.h"
#include "session/number_text.h"
#include "session/projector.h"
#include "session/readout_text.h"
#include "session/setting_link.h"
#include "session/unknown_grating.h"
#include "session/window_layout.h"

#include <algorithm>
#include <utility>

std::array<ReadoutField, 9> ReadoutFields(const Readouts& r) {
    return {{{"Edit1", r.Edit1, nullptr},
             {"Edit2", r.Edit2, nullptr},
             {"Edit3", r.Edit3, nullptr},
             {"Edit4", r.Edit4, nullptr},
             {"Label8", r.Label8, &r.names.slitCount},
             {"Label9", r.Label9, &r.names.grating},
             {"Label10", r.Label10, &r.names.slitWidth},
             {"Label11", r.Label11, &r.names.light},
             {"Label21", r.Label21, &r.names.sourceName}}};
}

Session::Session(PlotPicture background, std::string separator)
    : Plot(std::move(background)), separator_(std::move(separator)), presented_(Plot.image()) {
    InitLineTable(Lines);
    for (const ChangingRole& c : ChangingControls)
        visible_.shown[static_cast<std::size_t>(c.control)] = LayoutOf(c.name).initiallyVisible;
}

void Session::setControls(const ScrollPositions& positions, LightSource source, bool singleSlit) {
    controls_.positions = positions;
    controls_.source = source;
    controls_.singleSlit = singleSlit;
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
    if (PositionOf(controls_.positions, p) == position)
        return;
    // A grating whose g is known again is the bar's grating as soon as the bar moves.
    if (p == Parameter::GratingConstant && lab_.unknownGrating.grating_ &&
        lab_.unknownGrating.grating_->revealed)
        lab_.unknownGrating.grating_.reset();
    PositionOf(controls_.positions, p) = position;
    // The handlers of the four bars, in the order of Parameter.
    static constexpr void (Session::*Change[])() = {&Session::ScrollBar1Change, &Session::ScrollBar2Change,
                                                    &Session::ScrollBar3Change, &Session::ScrollBar4Change};
    (this->*Change[static_cast<std::size_t>(p)])();
}

void Session::scrollEnded(Parameter p) {
    static constexpr void (Session::*Scroll[])() = {&Session::ScrollBar1Scroll, &Session::ScrollBar2Scroll,
                                                    &Session::ScrollBar3Scroll, &Session::ScrollBar4Scroll};
    (this->*Scroll[static_cast<std::size_t>(p)])();
}

void Session::sourceSelected(LightSource source) {
    // A source the user picks by its button is a known one.
    const bool wasHidden = lab_.unknownLamp.nameHidden();
    lab_.unknownLamp.lamp_.reset();
    if (source == controls_.source) {
        if (wasHidden)
            RenameLamp();
        return;
    }
    controls_.source = source;
    SourceButtonClick(RoleOf(source));
}

void Session::singleSlitToggled(bool ticked) {
    controls_.singleSlit = ticked;
    CheckBox1Click();
}

void Session::applySetting(const Setting& setting) {
    for (Parameter p : AllParameters)
        if (const auto& position = setting.positions[static_cast<std::size_t>(p)]) {
            positionChanged(p, *position);
            scrollEnded(p);
        }
    // The unknown grating chooses the laser, unless the setting gives a source of its own.
    if (setting.unknownGrating && !setting.unknownLamp)
        unknownGratingChosen(setting.seed ? *setting.seed : FreshSeed());
    if (setting.source)
        sourceSelected(*setting.source);
    if (setting.unknownLamp)
        unknownLampChosen(setting.seed ? *setting.seed : FreshSeed());
    if (setting.singleSlit && !controls_.singleSlit)
        singleSlitToggled(true);
    if (setting.secondWavelength)
        secondWavelengthChanged(setting.secondWavelength);
    if (setting.orders)
        controls_.orders = true;
    if (setting.projector)
        lab_.projector.on_ = true;
    if (setting.screenDistance) {
        lab_.screen.open_ = true;
        lab_.screen.distanceCm_ = *setting.screenDistance;
    }
}

Setting Session::setting() const {
    Setting s;
    for (Parameter p : AllParameters)
        s.positions[static_cast<std::size_t>(p)] = controls_.position(p);
    // The unknown lamp is handed on by its seed, never by the lamp it chose.
    if (lab_.unknownLamp.lamp_) {
        s.unknownLamp = true;
        s.seed = lab_.unknownLamp.lamp_->seed;
    } else {
        s.source = controls_.source;
    }
    // The unknown grating too: its seed, and no g that would tell it.
    if (lab_.unknownGrating.grating_) {
        s.unknownGrating = true;
        s.seed = lab_.unknownGrating.grating_->seed;
        s.positions[static_cast<std::size_t>(Parameter::GratingConstant)].reset();
    }
    s.singleSlit = controls_.singleSlit;
    s.secondWavelength = lab_.comparing.secondWavelength_;
    s.orders = controls_.orders;
    s.projector = lab_.projector.on_;
    if (lab_.screen.open_)
        s.screenDistance = lab_.screen.distanceCm_;
    return s;
}

void Session::pageAddressChanged(std::string address, bool english) {
    pageAddress_ = std::move(address);
    englishLink_ = english;
}

std::string Session::settingLink() const {
    return LinkOfSetting(pageAddress_, setting(), englishLink_);
}

void Session::Image1MouseMove(int x, int y) {
    Show(Changing::Edit5, true);
    Show(Changing::Edit6, true);
    // Under the magnifier or a stretched axis the readouts give the true angle and I/I₀.
    pointer_.angle = zoom_.magnifierCentre
                         ? AngleReadoutTextOfRadians(MagnifiedAngle(*zoom_.magnifierCentre, x), separator_)
                         : AngleReadoutText(x, separator_);
    pointer_.intensity = zoom_.scaled() ? RelativeIntensityText(RelativeOfRow(zoom_, y), separator_)
                                        : IntensityReadoutText(y, separator_);
    pointerColumn_ = x;
    lab_.phasors.column_ = x;
    if (hearing_ && toneColumn_ != x)
        ToneAt(x);
}

void Session::SoundOf(std::vector<float> samples) {
    sound_.samples = std::move(samples);
    ++sound_.generation;
}

void Session::ToneAt(int column) {
    toneColumn_ = column;
    SoundOf(RenderTone(CurveLevelAt(controls_.positions, controls_.source, Lines, column)));
}

void Session::PaintBox2MouseMove(int x) {
    Show(Changing::Edit5, true);
    pointer_.angle = AngleReadoutText(x, separator_);
}

void Session::FormMouseMove() {
    Show(Changing::Edit5, false);
    Show(Changing::Edit6, false);
    pointerColumn_.reset();
    toneColumn_.reset();
}

std::string Session::readingKey(ReadingArea area, ReadingKey key, bool wide) {
    const int step = wide ? 10 : 1;
    int x = pointer_.readingColumn;
    switch (key) {
    case ReadingKey::Left:
        x -= step;
        break;
    case ReadingKey::Right:
        x += step;
        break;
    case ReadingKey::Home:
        x = FirstReadingColumn;
        break;
    case ReadingKey::End:
        x = LastReadingColumn;
        break;
    case ReadingKey::PageUp:
    case ReadingKey::PageDown:
        x = (zoom_.magnifierCentre
                 ? NextMagnifiedMaximum(controls_.positions, controls_.source, Lines, *zoom_.magnifierCentre,
                                        x, key == ReadingKey::PageDown)
                 : NextPrincipalMaximum(controls_.positions, controls_.source, Lines, x,
                                        key == ReadingKey::PageDown))
                .value_or(x);
        break;
    }
    pointer_.readingColumn = std::clamp(x, FirstReadingColumn, LastReadingColumn);
    if (area == ReadingArea::Plot) {
        if (zoom_.on()) {
            // The curve may be clipped at the top: the reading takes its I/I₀, not a row.
            Image1MouseMove(pointer_.readingColumn, ZeroIntensityRow);
            pointer_.intensity = RelativeIntensityText(zoomReading(pointer_.readingColumn), separator_);
        } else {
            Image1MouseMove(pointer_.readingColumn, CurveTopRow(controls_.positions, controls_.source, Lines,
                                                                pointer_.readingColumn));
        }
        return WithValues(
            Translated(translate, "TForm1", QT_TRANSLATE_NOOP("TForm1", "%1 Grad, relative Intensität %2")),
            pointer_.angle, pointer_.intensity);
    }
    PaintBox2MouseMove(pointer_.readingColumn);
    Rgb8 colour{0, 0, 0};
    // Strip column 0 is the panel's edge; the painted columns start at 1.
    if (stripState() == StripState::Pattern && pointer_.readingColumn >= 1) {
        const TScreenColor& c = painted_[static_cast<std::size_t>(pointer_.readingColumn)];
        colour = {c.R & 0xFF, c.G & 0xFF, c.B & 0xFF};
    }
    return WithValues(Translated(translate, "TForm1", QT_TRANSLATE_NOOP("TForm1", "%1 Grad, %2")),
                      pointer_.angle, ColourWords(colour, translate));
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
    Show(Changing::Button1, false);
}

void Session::ScrollBar2Change() {
    RedrawCurve();
    Show(Changing::Button1, false);
}

void Session::ScrollBar3Change() {
    RedrawCurve();
}

void Session::ScrollBar4Change() {
    RedrawCurve();
    Show(Changing::Button1, false);
}

// At the end of a scroll action on g, b or N the strip is painted again, except for white
// light, where the slow computation is offered on a button instead.
void Session::EndOfParameterScroll() {
    if (!RoleOf(controls_.source).stripOnRequest)
        ShowPattern();
    else
        Show(Changing::Button1, true);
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
    if (!RoleOf(controls_.source).stripOnRequest)
        ShowPattern();
}

// --- light sources and the check box ---

// A source with its own wavelengths covers the wavelength bar; lamps have no single-slit curve,
// so the check box goes (keeping its tick for later).
void Session::SourceButtonClick(const SourceRole& source) {
    Show(Changing::Panel5, source.coversWavelength);
    Show(Changing::CheckBox1, source.singleSlitCurve);
    DrawCurves(source);
    ShowPattern();
}

// Only the single-slit overlay changed: redraw the curves, leave the strip as it is.
void Session::CheckBox1Click() {
    if (const SourceRole& source = RoleOf(controls_.source); source.singleSlitCurve)
        DrawCurves(source, CurveVariant::CheckBox);
}

// --- buttons ---

void Session::Button1Click() {
    ShowPattern();
}

// The rest of the waiting handler: the steps after the computation, with its colours.
void Session::whitePatternComputed(const ScreenColors& computed) {
    if (!whitePending_)
        return;
    whitePending_ = false;
    Colors = computed;
    EndWhitePattern();
    PaintStrip();
}

void Session::Button2Click() {
    Button5Click();
}

void Session::Button4Click() {
    Show(Changing::Panel6, true);
}

// The full redraw, also the way back from the info page: curve and strip are recomputed
// for the selected source, the white-light strip included. (The front end scrolls the info
// page back to its top first.)
void Session::Button5Click() {
    Show(Changing::Panel6, false);
    ReadParameters();
    Show(Changing::Button1, false);
    // Let the uncovered panels repaint before the computation blocks the window.
    observer_->pendingEventsDue();
    const SourceRole& source = RoleOf(controls_.source);
    DrawCurves(source);
    ComputePattern(source);
    if (!whitePending_)
        PaintStrip();
}

// --- shared routines ---

void Session::ReadParameters(bool clearStrip) {
    SetParametersFromScrollBars(State, controls_.positions);
    if (clearStrip && stripPainted_) {
        SetStripPainted(false);
        observer_->stripChanged();
    }
}

void Session::UpdateReadouts() {
    ++readouts_.generation;
    readouts_.Edit1 = GratingEditText(State.GratingConstant, separator_);
    readouts_.Edit2 = SlitWidthEditText(State.SlitWidth, separator_);
    readouts_.Edit3 = WavelengthEditText(State.Wavelength, separator_);
    readouts_.Edit4 = IntegerText(controls_.positions.slitCount);
    readouts_.Label8 = SlitCountLabelText(State.SlitCount, translate);
    readouts_.Label9 = GratingLabelText(State.GratingConstant, separator_);
    readouts_.Label10 = SlitWidthLabelText(State.SlitWidth, separator_);
    SourceReadout source = SourceReadoutText(controls_.source, State.Wavelength, separator_, translate);
    readouts_.Label11 = std::move(source.afterLambda);
    readouts_.Label21 = std::move(source.sourceName);
    readouts_.names = SummaryAccessibleNames(State, controls_.source, separator_, translate);
    HideLampName();
    HideGrating();
}

void Session::RedrawCurve() {
    ReadParameters();
    DrawCurves(RoleOf(controls_.source));
}

void Session::ShowPattern() {
    Show(Changing::Button1, false);
    ComputePattern(RoleOf(controls_.source));
    if (!whitePending_)
        PaintStrip();
}

// The routines of each kind of light, in the order of SourceKind: the renderer of its curves,
// and what its strip still lacks after them (monochromatic light: nothing, the curve's sweep
// left the colours).
void Session::DrawCurves(const SourceRole& source, CurveVariant variant) {
    static constexpr void (*Renderers[])(Session&, int lamp, CurveVariant) = {
        [](Session& s, int, CurveVariant v) { s.DrawMonochromaticCurve(v); },
        [](Session& s, int, CurveVariant v) { s.DrawWhiteCurves(v); },
        [](Session& s, int lamp, CurveVariant) { s.DrawLampCurves(lamp); }};
    Renderers[static_cast<std::size_t>(source.kind)](*this, source.lamp, variant);
}

void Session::ComputePattern(const SourceRole& source) {
    // A white strip still waiting is no longer the one to paint.
    if (whitePending_) {
        whitePending_ = false;
        EndWhitePattern();
    }
    static constexpr void (*Patterns[])(Session&, int lamp) = {
        [](Session&, int) {}, [](Session& s, int) { s.ComputeWhitePattern(); },
        [](Session& s, int lamp) { s.ComputeLampPattern(lamp); }};
    Patterns[static_cast<std::size_t>(source.kind)](*this, source.lamp);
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
    if (controls_.singleSlit) {
        if (full)
            ReadParameters(true);
        DrawMonochromaticSingleSlitCurve(State, Plot);
    }
    PresentPlot();
    if (full) {
        // The swatch shows the light of the wavelength bar at monochromatic brightness.
        const WaveColor c = WavelengthToColor(State.Wavelength, LightSource::Monochromatic);
        const std::uint32_t packed = PackedColor(c);
        pointer_.swatch = {static_cast<int>(packed & 0xFF), static_cast<int>(packed >> 8 & 0xFF),
                           static_cast<int>(packed >> 16 & 0xFF)};
    }
}

void Session::DrawWhiteCurves(CurveVariant variant) {
    ReadParameters(variant == CurveVariant::Full);
    Plot.DrawBackground();
    UpdateReadouts();
    ::DrawWhiteCurves(State, Maxima, Plot, controls_.singleSlit, variant);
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
    Show(Changing::ProgressBar1, true);
    observer_->progressShown(true);
    ReadParameters(true);
    if (whiteElsewhere_) {
        whitePending_ = true;
        return;
    }
    ComputeWhiteStripColors(State, Colors, [this](int position) { observer_->progressAdvanced(position); });
    EndWhitePattern();
}

void Session::EndWhitePattern() {
    Show(Changing::ProgressBar1, false);
    observer_->progressShown(false);
}

void Session::ComputeLampPattern(int lamp) {
    ReadParameters(true);
    ::ComputeLampPattern(lamp, Lines, State, Colors);
}

void Session::PresentPlot() {
    presented_ = Plot.image();
    drawnCurves_ = Plot.curves();
    FollowSecondWavelength();
    FollowMagnifier();
    observer_->plotPresented();
}

void Session::PaintStrip() {
    painted_ = Colors;
    if (lab_.comparing.secondLine_)
        painted_ = BothLines(Colors, lab_.comparing.secondLine_->colours);
    SetStripPainted(true);
    observer_->stripChanged();
}

void Session::SetStripPainted(bool painted) {
    stripPainted_ = painted;
    stripPicture_.show(painted_, painted);
}

void Session::Show(Changing control, bool visible) {
    visible_.shown[static_cast<std::size_t>(control)] = visible;
    ++visible_.writes[static_cast<std::size_t>(control)];
}

// --- what a front end shows ---

StripState Session::stripState() const {
    if (stripPainted_)
        return StripState::Pattern;
    return activated_ && visible_[Changing::Button1] ? StripState::AwaitingSpectrum : StripState::Black;
}

AccessibleDescriptions Session::accessibleDescriptions() const {
    const ShownSetting setting{controls_.source, controls_.positions, controls_.singleSlit,
                               lab_.unknownLamp.nameHidden(), lab_.unknownGrating.gratingHidden()};
    AccessibleDescriptions d{ScrollBarValueTexts(controls_.positions, separator_, translate),
                             PlotDescription(setting, activated_, separator_, translate),
                             StripDescription(stripState(), setting, separator_, translate)};
    if (setting.gratingHidden)
        d.scrollBars[static_cast<std::size_t>(Parameter::GratingConstant)] =
            HiddenGratingReadouts(translate).name;
    if (lab_.unknownGrating.grating_ && activated_)
        if (const std::string notice = NoOrderInViewNotice(orderInView(), translate); !notice.empty())
            d.plot += ". " + notice;
    return d;
}

bool Session::orderInView() const {
    const SimulationState s = StateOfPositions(controls_.positions);
    for (const Extended wavelength : DrawnCurveWavelengths(controls_.positions, controls_.source, Lines))
        for (const OrderMark& m : OrderMarks(s.GratingConstant, wavelength))
            if (m.order != 0)
                return true;
    return false;
}

ProtocolMode Session::protocolMode() const {
    ProtocolMode mode;
    if (lab_.unknownGrating.grating_)
        mode.solvedFor = SolvedFor::GratingConstant;
    if (const std::optional<UnknownLamp>& lamp = lab_.unknownLamp.lamp_; lamp && lamp->revealed)
        for (int j = 1; j <= Lines.lineCount(lamp->lamp); ++j)
            mode.lines.push_back(static_cast<double>(Lines.at(lamp->lamp, j).Wavelength));
    return mode;
}

std::vector<OrderMark> Session::orderMarks() const {
    return OrderMarksFor(controls_.positions, controls_.source, Lines);
}

std::vector<std::string> Session::infoPageLines() const {
    return InfoPageLines(Lines, separator_, translate);
}

// --- comparing, resolving and taking the data away ---

std::string Session::dataCsv() const {
    // Nothing in it tells the unknown lamp or grating before "Auflösen".
    const ShownSetting shown{controls_.source, controls_.positions, controls_.singleSlit,
                             lab_.unknownLamp.nameHidden(), lab_.unknownGrating.gratingHidden()};
    if (lab_.screen.open_)
        return CurvesCsv(drawnCurves_, shown, separator_, translate, lab_.screen.distanceCm_) +
               ScreenMeasurementsCsv(lab_.screen.log_, separator_, translate);
    return CurvesCsv(drawnCurves_, shown, separator_, translate) +
           MeasurementsCsv(lab_.measuring.log_, separator_, translate, protocolMode());
}

Overlay Session::overlay() const {
    OverlayInput in;
    const std::optional<Extended>& magnifier = zoom_.magnifierCentre;
    if (controls_.orders)
        in.orders = magnifier ? MagnifiedMarks(orderMarks(), *magnifier) : orderMarks();
    if (lab_.measuring.on_ && !magnifier)
        in.measured =
            MeasurementMarkDrawings(lab_.measuring.log_, controls_.positions, controls_.source, Lines);
    if (zoom_.on()) {
        ZoomDrawings zoom = ZoomOverlay(zoom_, zoomCurves(), lab_.projector.on_, separator_, translate);
        in.backdrop = std::move(zoom.backdrop);
        in.curves = std::move(zoom.curves);
    } else {
        in.curves = ReferenceCurveDrawings(lab_.comparing.pinned_);
        if (lab_.projector.on_)
            for (CurvePolyline& c : ProjectorCurveDrawings(drawnCurves_))
                in.curves.push_back(std::move(c));
        if (lab_.comparing.secondLine_)
            in.curves.push_back(PolylineOf(lab_.comparing.secondLine_->curve, SecondWavelengthColour,
                                           lab_.projector.on_ ? ProjectorCurveWidth : 1));
    }
    if (lab_.comparing.resolvingShown() && pointerColumn_)
        in.resolving = lab_.comparing.resolvingPowerText(
            magnifier
                ? std::clamp(ColumnOfAngle(MagnifiedAngle(*magnifier, *pointerColumn_)), 0, PlotWidth - 1)
                : *pointerColumn_);
    if (lab_.unknownGrating.grating_ && activated_)
        in.notice = NoOrderInViewNotice(orderInView(), translate);
    in.projector = lab_.projector.on_;
    return OverlayOf(in);
}

// --- the zoom and the magnifier ---

void Session::FollowMagnifier() {
    zoom_.magnified.clear();
    if (zoom_.magnifierCentre)
        zoom_.magnified = MagnifiedCurves(
            drawnCurves_, lab_.comparing.secondLine_ ? &lab_.comparing.secondLine_->curve : nullptr,
            SecondWavelengthColour, controls_.positions, controls_.source, Lines, *zoom_.magnifierCentre);
}

// Without the magnifier the drawn curves themselves, stretched: the pinned ones, the plot's and λ₂'s.
std::vector<ZoomCurve> Session::zoomCurves() const {
    if (zoom_.magnifierCentre)
        return zoom_.magnified;
    std::vector<ZoomCurve> curves;
    for (const TracedCurve& c : lab_.comparing.pinned_)
        if (!c.singleSlit)
            curves.push_back(ZoomCurveOf(c, ReferenceGrey, false));
    for (const TracedCurve& c : drawnCurves_)
        curves.push_back(ZoomCurveOf(c, TracedColour(c)));
    if (lab_.comparing.secondLine_)
        curves.push_back(ZoomCurveOf(lab_.comparing.secondLine_->curve, SecondWavelengthColour, false));
    return curves;
}

double Session::zoomReading(int x) const {
    double top = 0;
    for (const ZoomCurve& c : zoomCurves())
        if (c.mainCurve)
            top = std::max(top, c.relative[static_cast<std::size_t>(x)]);
    return top;
}

// λ₂ belongs to monochromatic light; the other sources draw their own lines.
void Session::FollowSecondWavelength() {
    if (lab_.comparing.secondWavelength_ && controls_.source == LightSource::Monochromatic)
        lab_.comparing.secondLine_ = SecondLineFor(controls_.positions, *lab_.comparing.secondWavelength_);
    else
        lab_.comparing.secondLine_.reset();
}

bool Session::secondWavelengthChanged(std::optional<int> nanometres) {
    const ParameterRole& role = RoleOf(Parameter::Wavelength);
    if (nanometres && (*nanometres < role.scale.minimum || *nanometres > role.scale.maximum))
        return false;
    lab_.comparing.secondWavelength_ = nanometres;
    if (!activated_)
        return true;
    FollowSecondWavelength();
    FollowMagnifier();
    // The strip shows both lines where it shows the pattern.
    if (stripPainted_ && controls_.source == LightSource::Monochromatic)
        PaintStrip();
    return true;
}

// --- the lab ---

void Session::measurementsDeleted(std::optional<int> row) {
    // While the screen is open the table shows its readings.
    if (lab_.screen.open_) {
        if (row)
            lab_.screen.log_.erase(*row);
        else
            lab_.screen.log_.clear();
        return;
    }
    if (row)
        lab_.measuring.log_.erase(*row);
    else
        lab_.measuring.log_.clear();
}

std::string Session::measureAt(int x) {
    if (!lab_.measuring.on_ || !activated_)
        return {};
    const std::optional<SnappedMaximum> maximum =
        SnapToMaximum(controls_.positions, controls_.source, Lines, x);
    if (!maximum)
        return {};
    lab_.measuring.log_.record(*maximum, controls_.positions.gratingConstant);
    pointer_.readingColumn = maximum->column;
    return SnappedText(*maximum, controls_.positions.gratingConstant, separator_, translate,
                       protocolMode().solvedFor);
}

void Session::unknownLampChosen(std::uint64_t seed) {
    EndUnknownGrating();
    const int lamp = LampOfSeed(seed);
    lab_.unknownLamp.lamp_ = UnknownLamp{seed, lamp, false};
    if (controls_.source != LampSource(lamp)) {
        controls_.source = LampSource(lamp);
        SourceButtonClick(RoleOf(controls_.source));
    } else {
        RenameLamp();
    }
}

void Session::unknownGratingChosen(std::uint64_t seed) {
    const int entry = GratingOfSeed(seed);
    // Hidden first, so that no readout written on the way shows its g.
    lab_.unknownGrating.grating_ = UnknownGrating{seed, entry, false};
    lab_.unknownLamp.lamp_.reset();
    Show(Changing::ScrollBar1, false);
    Show(Changing::Edit1, false);
    positionChanged(Parameter::GratingConstant, UnknownGratings()[static_cast<std::size_t>(entry)].position);
    scrollEnded(Parameter::GratingConstant);
    if (controls_.source != LightSource::Monochromatic) {
        controls_.source = LightSource::Monochromatic;
        SourceButtonClick(RoleOf(controls_.source));
    }
    RenameLamp();
}

void Session::unknownGratingRevealed() {
    if (!lab_.unknownGrating.gratingHidden())
        return;
    lab_.unknownGrating.grating_->revealed = true;
    Show(Changing::ScrollBar1, true);
    Show(Changing::Edit1, true);
    RenameLamp();
}

void Session::EndUnknownGrating() {
    const bool wasHidden = lab_.unknownGrating.gratingHidden();
    lab_.unknownGrating.grating_.reset();
    if (!wasHidden)
        return;
    Show(Changing::ScrollBar1, true);
    Show(Changing::Edit1, true);
    RenameLamp();
}

// The summary box reads "g = ?", the readout beside the (hidden) bar "?", and so do the names.
void Session::HideGrating() {
    if (!lab_.unknownGrating.gratingHidden())
        return;
    HiddenGratingTexts hidden = HiddenGratingReadouts(translate);
    readouts_.Edit1 = std::move(hidden.edit);
    readouts_.Label9 = std::move(hidden.label);
    readouts_.names.grating = std::move(hidden.name);
}

void Session::unknownLampRevealed() {
    if (!lab_.unknownLamp.nameHidden())
        return;
    lab_.unknownLamp.lamp_->revealed = true;
    // From now on the table gives each row beside its line, grouped by line.
    lab_.measuring.log_.groupByCurve(protocolMode().lines);
    RenameLamp();
}

// The lamp shown stays; only whether its name is hidden changed, so the readouts are written
// again from the bars (no curve or strip is computed).
void Session::RenameLamp() {
    if (!activated_)
        return;
    ReadParameters(false);
    UpdateReadouts();
}

// The summary box of the hidden lamp reads "λ : ?", and so do its accessible names.
void Session::HideLampName() {
    if (!lab_.unknownLamp.nameHidden())
        return;
    HiddenLampTexts hidden = HiddenLampReadouts(translate);
    readouts_.Label11 = std::move(hidden.afterLambda);
    readouts_.Label21 = std::move(hidden.sourceName);
    readouts_.names.light = std::move(hidden.light);
    readouts_.names.sourceName = std::move(hidden.sourceNameSpoken);
}
