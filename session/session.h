#pragma once

#include "model/light_source.h"
#include "model/line_table.h"
#include "model/maxima_table.h"
#include "model/screen_colors.h"
#include "model/scroll_parameters.h"
#include "model/simulation_state.h"
#include "plot/curve_variant.h"
#include "plot/plot_bitmap.h"
#include "session/accessible_text.h"
#include "session/diffraction_orders.h"
#include "session/parameter_scales.h"

#include <string>

// What a front end must do at once, while a handler is still running: the window shows a
// finished picture before the strip is computed, runs its progress bar during the white-light
// strip, and lets pending window events run where the handlers ask for it. Everything else a
// front end shows it may take from the session after each event.
class SessionObserver {
  public:
    virtual ~SessionObserver() = default;
    // A finished plot picture is ready (Session::picture()): show it now.
    virtual void plotPresented() {}
    // The strip was cleared or painted (Session::stripState(), Session::stripColors()).
    virtual void stripChanged() {}
    // ProgressBar1 shown or hidden around the white-light strip, and its position 1…1000,
    // once per sample angle.
    virtual void progressShown(bool) {}
    virtual void progressAdvanced(int) {}
    // FormActivate and Button5Click let pending window events run once before they compute,
    // so that the window is drawn (or the uncovered panels repainted) first.
    virtual void pendingEventsDue() {}
    // FormActivate moves the input focus to Button1 before the first curve.
    virtual void startupFocusDue() {}
};

// Which of the controls that come and go are showing. A handler shows or hides a control as a
// step of its own, also one that is showing already; VisibilityWrites counts those steps, so a
// front end can carry out each one as the window's handlers did.
struct Visibility {
    bool Button1 = true;       // "Spektrum berechnen", over the strip
    bool CheckBox1 = true;     // "Einzelspalt-Kurve"
    bool Panel5 = false;       // the cover over the wavelength controls
    bool Panel6 = false;       // the info page
    bool ProgressBar1 = false; // the white-light strip's progress
    bool Edit5 = true;         // pointer readout: angle
    bool Edit6 = true;         // pointer readout: relative intensity
};
struct VisibilityWrites {
    int Button1 = 0, CheckBox1 = 0, Panel5 = 0, Panel6 = 0, ProgressBar1 = 0, Edit5 = 0, Edit6 = 0;
};

// The parameter readouts beside the bars and in the summary box (Panel4), as UpdateReadouts
// wrote them last. `generation` counts the writes: until the first, the design-time texts stand.
struct Readouts {
    int generation = 0;
    std::string Edit1, Edit2, Edit3, Edit4;                // g, b, λ, N beside the bars
    std::string Label8, Label9, Label10, Label11, Label21; // the summary box
    SummaryNames names; // the summary labels' accessible names, with their readings
};

// The descriptions a screen reader gives of the results and of the bars' values.
struct AccessibleDescriptions {
    ScrollBarValues scrollBars;
    std::string plot;
    std::string strip;
};

// One simulation session: the single instances every computation works on, what the window's
// controls hold, and the handler rules of the window. A front end (the Qt window, the web page,
// the command line) maps its own events to the events below and shows what the session holds.
//
// The rule behind the handlers: the curve follows every parameter change at once; the strip,
// which stops matching as soon as a parameter changes, is cleared then and painted again only
// when the change is complete, and for white light, whose strip takes long to compute, only
// when asked for.
class Session {
  public:
    // background: the plot's background picture with the angle axis, PlotWidth × PlotHeight.
    // separator: the decimal separator of the user's regional settings, UTF-8.
    explicit Session(PlotPicture background, std::string separator = ",");

    // --- the single instances ---
    SimulationState State;
    MaximaTable Maxima{};
    LineTable Lines;
    ScreenColors Colors{};
    PlotBitmap Plot;

    void setObserver(SessionObserver* observer) { observer_ = observer ? observer : &silent_; }
    // The words of the readouts and descriptions in the user's language; empty keeps German.
    TextTranslator translate;

    // --- what the controls hold ---
    const ScrollPositions& positions() const { return positions_; }
    int position(Parameter p) const { return PositionOf(positions_, p); }
    // The selected light source (the radio buttons).
    LightSource SelectedSource() const { return source_; }
    // CheckBox1 ticked; it keeps its tick while hidden.
    bool singleSlitTicked() const { return singleSlit_; }
    // Sets what the controls hold without running any handler, as a front end whose controls
    // were set up before the window first shows, or a test that renders a scene.
    void setControls(const ScrollPositions& positions, LightSource source, bool singleSlit);

    // --- the user's events ---
    // The window's first activation; later calls do nothing.
    void FormActivate();
    bool activationDone() const { return activated_; }
    // A bar's position changed, during a drag or by a click or key (ScrollBar1Change…).
    void positionChanged(Parameter p, int position);
    // A scroll action on a bar ended, also one that changed nothing (ScrollBar1Scroll…).
    void scrollEnded(Parameter p);
    // A radio button selected; selecting the source already selected changes nothing.
    void sourceSelected(LightSource source);
    // The user ticked or unticked CheckBox1.
    void singleSlitToggled(bool ticked);
    void Button1Click(); // "Spektrum berechnen"
    void Button2Click(); // "neu zeichnen": what "Zurück" does
    void Button4Click(); // "Info"
    void Button5Click(); // "Zurück", the full redraw
    // The pointer over the plot (x, y in plot pixels), over the strip, over the window's own background.
    void Image1MouseMove(int x, int y);
    void PaintBox2MouseMove(int x);
    void FormMouseMove();
    // The user changed the regional settings: numbers take the new decimal separator.
    void decimalSeparatorChanged(std::string separator);
    // "Ordnungen anzeigen": the marks of the diffraction orders over the plot, on or off. They
    // lie over the picture and never enter it.
    void ordersToggled() { ordersShown_ = !ordersShown_; }

    // --- the handlers of the window definition ---
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar1Scroll();
    void ScrollBar2Scroll();
    void ScrollBar3Scroll();
    void ScrollBar4Scroll();
    void RadioButton1Click();
    void RadioButton2Click();
    void LampButtonClick(int lamp); // RadioButton5, 4, 3, 6, 7, 8 for lamps 1…6
    void CheckBox1Click();

    // --- shared routines ---
    // Takes g, b, λ and N from the bars; with clearStrip the strip is cleared at once.
    void ReadParameters(bool clearStrip = true);
    void UpdateReadouts();
    // The renderer of the selected source after a fresh parameter read.
    void RedrawCurve();
    // Computes what the selected source's strip still lacks, clears the strip and paints it.
    void ShowPattern();
    void DrawMonochromaticCurve(CurveVariant variant = CurveVariant::Full);
    void DrawWhiteCurves(CurveVariant variant = CurveVariant::Full);
    void DrawLampCurves(int lamp);
    void ComputeWhitePattern();
    void ComputeLampPattern(int lamp);

    // --- what a front end shows ---
    // The plot picture last presented (at first the bare background).
    const PlotPicture& picture() const { return presented_; }
    // The strip: its colours as last painted (entries 1…1000 are the columns) and its state.
    const ScreenColors& stripColors() const { return painted_; }
    StripState stripState() const;
    const Visibility& visibility() const { return visible_; }
    const VisibilityWrites& visibilityWrites() const { return writes_; }
    const Readouts& readouts() const { return readouts_; }
    const std::string& angleReadout() const { return angleReadout_; }         // Edit5
    const std::string& intensityReadout() const { return intensityReadout_; } // Edit6
    // Shape1, the swatch of the wavelength bar's colour (white until the first monochromatic curve).
    Rgb8 swatchColor() const { return swatch_; }
    AccessibleDescriptions accessibleDescriptions() const;
    bool ordersShown() const { return ordersShown_; }
    // The order marks for the controls as they are now (see diffraction_orders.h).
    std::vector<OrderMark> orderMarks() const { return OrderMarksFor(positions_, source_, Lines); }
    const std::string& decimalSeparator() const { return separator_; }

  private:
    void PresentPlot();
    void PaintStrip();
    void EndOfParameterScroll();
    // Shows or hides a control as a step of a handler, counted in writes_.
    void Show(bool Visibility::*control, bool visible);

    SessionObserver silent_;
    SessionObserver* observer_ = &silent_;
    std::string separator_;

    ScrollPositions positions_;
    LightSource source_ = LightSource::Monochromatic;
    bool singleSlit_ = false;
    bool activated_ = false;
    bool ordersShown_ = false;

    PlotPicture presented_;
    ScreenColors painted_{};
    bool stripPainted_ = false;
    Visibility visible_;
    VisibilityWrites writes_;
    Readouts readouts_;
    std::string angleReadout_, intensityReadout_;
    Rgb8 swatch_{255, 255, 255};
};
