#pragma once

#include "model/light_source.h"
#include "model/line_table.h"
#include "model/maxima_table.h"
#include "model/screen_colors.h"
#include "model/scroll_parameters.h"
#include "model/simulation_state.h"
#include "pattern/spectrum_strip.h"
#include "plot/curve_variant.h"
#include "plot/plot_bitmap.h"
#include "session/accessible_text.h"
#include "session/changing_controls.h"
#include "session/commands.h"
#include "session/curve_reading.h"
#include "session/curve_sound.h"
#include "session/diffraction_orders.h"
#include "session/figure.h"
#include "session/lab_tools.h"
#include "session/light_sources.h"
#include "session/overlay.h"
#include "session/parameters.h"
#include "session/plot_zoom.h"
#include "session/setting.h"
#include "session/strip_picture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a front end must do at once, while a handler is still running: the window shows a
// finished picture before the strip is computed, runs its progress bar during the white-light
// strip, and lets pending window events run where the handlers ask for it. Everything else a
// front end shows it may take from the session after each event.
class SessionObserver {
  public:
    virtual ~SessionObserver() = default;
    // A finished plot picture is ready (Session::picture()): show it now.
    virtual void plotPresented() {}
    // The strip was cleared or painted (Session::strip()).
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

// The parameter readouts beside the bars and in the summary box (Panel4), as UpdateReadouts
// wrote them last. `generation` counts the writes: until the first, the design-time texts stand.
struct Readouts {
    int generation = 0;
    std::string Edit1, Edit2, Edit3, Edit4;                // g, b, λ, N beside the bars
    std::string Label8, Label9, Label10, Label11, Label21; // the summary box
    SummaryNames names; // the summary labels' accessible names, with their readings
};

// The readouts as one table for the views: each control's name, its text and, for the labels
// of the summary box, the accessible name that speaks it whole (empty for the edits, which a
// reader speaks from their text).
struct ReadoutField {
    const char* control;
    const std::string& text;
    const std::string* accessibleName;
};
std::array<ReadoutField, 9> ReadoutFields(const Readouts& r);

// What the window's controls hold: the bars' positions, the selected light source (the radio
// buttons), CheckBox1's tick (kept while the box is hidden) and whether the order marks are shown.
struct Controls {
    ScrollPositions positions;
    LightSource source = LightSource::Monochromatic;
    bool singleSlit = false;
    bool orders = false;
    int position(Parameter p) const { return PositionOf(positions, p); }
};

// The pointer's readouts: the angle (Edit5) and intensity (Edit6) under the pointer, the swatch
// of the wavelength bar's colour (Shape1, white until the first monochromatic curve) and the
// column the keyboard reads.
struct PointerReadouts {
    std::string angle;
    std::string intensity;
    Rgb8 swatch{255, 255, 255};
    int readingColumn = CenterReadingColumn;
};

// The strip as shown: its colours as last painted (entries 1…1000 are the columns), its state,
// its picture as both views paint it, and whether a white-light strip computed elsewhere is
// awaited (Session::computeWhiteElsewhere).
struct StripShown {
    const ScreenColors& colors;
    StripState state;
    const StripPicture& picture;
    bool whitePending;
};

// The sound a view plays (session/curve_sound.h), mono at SoundSampleRate: the sweep of the
// curve, or the tone of the column under the pointer or the reading while the curve is heard;
// empty to stop. `generation` moves on with each new sound, so a view plays each once.
struct SoundShown {
    std::vector<float> samples;
    int generation = 0;
};

// The descriptions a screen reader gives of the results and of the bars' values.
struct AccessibleDescriptions {
    ScrollBarValues scrollBars;
    std::string plot;
    std::string strip;
};

// Reading the plot or the strip by keyboard: the area read and the keys that move the reading
// position (Left and Right one column, `wide` ten; Home and End to the ends; Page Up and Page
// Down to the previous or next principal maximum).
enum class ReadingArea { Plot, Strip };
enum class ReadingKey { Left, Right, Home, End, PageUp, PageDown };

// One simulation session: the single instances every computation works on, what the window's
// controls hold, and the handler rules of the window. A front end (the Qt window, the web page,
// the command line) sends the events below and shows the snapshots the session holds; the
// single instances and the routines behind the handlers are private (tests and benchmarks reach
// them through SessionInternals, session_internals.h).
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

    void setObserver(SessionObserver* observer) { observer_ = observer ? observer : &silent_; }
    // The words of the readouts and descriptions in the user's language; empty keeps German.
    TextTranslator translate;

    // --- what the controls hold ---
    const Controls& controls() const { return controls_; }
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
    // The white-light strip computed on another thread, in a session of its own at the same bar
    // positions, for a front end that must keep painting meanwhile. Once set, every handler that
    // computes it (a source click, "Spektrum berechnen", "Zurück") stops where the computation
    // starts: the strip cleared, the progress bar shown, the rest of the handler waiting for
    // whitePatternComputed with the colours WhiteStripShare (white_pattern.h) gave there for
    // the bar positions: split between workers, each computes a share and MergeStripShares
    // makes the whole of their colours.
    void computeWhiteElsewhere(bool elsewhere) { whiteElsewhere_ = elsewhere; }
    void whitePatternComputed(const ScreenColors& computed);
    void Button2Click(); // "neu zeichnen": what "Zurück" does
    void Button4Click(); // "Info"
    void Button5Click(); // "Zurück", the full redraw
    // The pointer over the plot (x, y in plot pixels), over the strip, over the window's own background.
    void Image1MouseMove(int x, int y);
    void PaintBox2MouseMove(int x);
    void FormMouseMove();
    // A key on the focused plot or strip: the readouts show what the pointer would show at the
    // new reading position (on the plot resting on the highest curve there); returns the text to
    // speak, e.g. "12,34 Grad, relative Intensität 0,56".
    std::string readingKey(ReadingArea area, ReadingKey key, bool wide = false);
    // The user changed the regional settings: numbers take the new decimal separator.
    void decimalSeparatorChanged(std::string separator);
    // A command of the plot's menu or a lab key (session/commands.h): the session's part done
    // where the command is offered; returns what the view carries out and speaks.
    CommandOutcome commandChosen(Command command);
    CommandState commandState(Command command) const;
    // A lesson's setting applied as a user would: each given bar set and released, in the order
    // of the bars; then the source; then the tick, which a lamp hides but keeps; then λ₂, the
    // order marks and the projector. What the setting does not give stays as it is.
    void applySetting(const Setting& setting);
    // What the session holds now as a setting, every field given: what a copied link hands out.
    Setting setting() const;

    // --- what a front end shows ---
    // The plot picture last presented (at first the bare background).
    const PlotPicture& picture() const { return presented_; }
    StripShown strip() const { return {painted_, stripState(), stripPicture_, whitePending_}; }
    const Visibility& visibility() const { return visible_; }
    const Readouts& readouts() const { return readouts_; }
    const PointerReadouts& pointer() const { return pointer_; }
    AccessibleDescriptions accessibleDescriptions() const;
    // Everything both views draw over the plot and the strip, bottom to top: the projector's
    // axis numbers, the order marks, the measured maxima, the pinned, projector's and λ₂'s
    // curves, the resolving power at the pointer (the last column Image1MouseMove or a plot
    // reading key went to, until FormMouseMove) and the projector's strip border.
    Overlay overlay() const;
    // The panels open beside the window (figures.h), and input on one of them; returns what a
    // screen reader is told.
    std::vector<Figure> figures() const;
    std::string figureInput(FigureKind kind, const FigureInput& input);
    // The sound to play now ("Kurve hören", "Kurve abspielen").
    const SoundShown& sound() const { return sound_; }
    // The info page as lines of text, for a screen reader.
    std::vector<std::string> infoPageLines() const;

    // The curves of the picture last presented, for a spreadsheet ("Daten speichern (CSV)"), with
    // the measurements, in the user's separators.
    std::string dataCsv() const;

    // --- the lab (session/lab_tools.h): measuring, comparing, the unknown lamp, the projector ---
    const LabTools& lab() const { return lab_; }
    // A click, tap or Enter at plot column x while measuring: the nearest principal maximum of
    // the drawn curves is recorded in the table and becomes the reading position. Returns the
    // text to speak ("2. Ordnung rechts, 10,43 Grad, λ = 633,6 nm"), empty if nothing was measured.
    std::string measureAt(int x);
    // A row of the measurement table deleted, or with nothing every row.
    void measurementsDeleted(std::optional<int> row);
    // The unknown lamp: the lamp of the seed is selected as its button would select it, and its
    // name hidden from every text until Command::Reveal. Selecting a source by its button ends it.
    void unknownLampChosen(std::uint64_t seed);
    // The unknown grating: the grating of the seed set on the g bar, lit by monochromatic light,
    // its g hidden from every text, the g bar and its readout until Command::Reveal (one unknown
    // at a time: it ends the unknown lamp, which ends it in turn). Moving the g bar after
    // "Auflösen" ends it.
    void unknownGratingChosen(std::uint64_t seed);
    // "zweite Wellenlänge" λ₂ for monochromatic light, in whole nanometres of the wavelength
    // bar's range (anything else is refused: false), or nothing to remove it. Its curve and the
    // strip of both lines follow at once.
    bool secondWavelengthChanged(std::optional<int> nanometres);

    // --- the link (session/setting_link.h) and its QR code ---
    // The page's address a link starts with, and whether it asks for the English page: the
    // page's own location; a window's only when given one (--page-address).
    void pageAddressChanged(std::string address, bool english);
    const std::string& pageAddress() const { return pageAddress_; }
    // What "Link kopieren" copies and the QR code holds.
    std::string settingLink() const;
    // "QR-Code zeigen" is on: its figure is open.
    bool qrCodeShown() const { return qrCodeShown_; }

  private:
    friend struct SessionInternals;

    // The order marks for the controls as they are now (drawn through overlay()).
    std::vector<OrderMark> orderMarks() const;
    friend struct CommandRules;
    friend struct FigureRules;
    friend struct ScreenRules;
    friend class MeasuringTool;
    friend class ComparingTool;
    friend class UnknownLampTool;
    friend class UnknownGratingTool;

    // --- the single instances ---
    SimulationState State;
    MaximaTable Maxima{};
    LineTable Lines;
    ScreenColors Colors{};
    PlotBitmap Plot;

    // --- the handlers of the window definition ---
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar1Scroll();
    void ScrollBar2Scroll();
    void ScrollBar3Scroll();
    void ScrollBar4Scroll();
    // RadioButton1Click, RadioButton2Click and the lamp buttons' clicks: one rule, read from the
    // source's row.
    void SourceButtonClick(const SourceRole& source);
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
    void EndWhitePattern();
    void ComputeLampPattern(int lamp);
    // The curve routine and the strip routine of a source, as its row names them.
    void DrawCurves(const SourceRole& source, CurveVariant variant = CurveVariant::Full);
    void ComputePattern(const SourceRole& source);

    void PresentPlot();
    void PaintStrip();
    void EndOfParameterScroll();
    // Shows or hides a control as a step of a handler, counted in the visibility's writes.
    void Show(Changing control, bool visible);
    void SetStripPainted(bool painted);
    StripState stripState() const;

    SessionObserver silent_;
    SessionObserver* observer_ = &silent_;
    std::string separator_;

    Controls controls_;
    bool activated_ = false;
    bool whiteElsewhere_ = false;
    bool whitePending_ = false;
    std::optional<int> pointerColumn_; // the plot column under the pointer, for the resolving power

    PlotPicture presented_;
    ScreenColors painted_{};
    bool stripPainted_ = false;
    StripPicture stripPicture_;
    Visibility visible_;
    Readouts readouts_;
    PointerReadouts pointer_;

    CurveTrace drawnCurves_;
    // "Kurve hören": the tone of each new plot column the pointer or the reading reaches.
    bool hearing_ = false;
    std::optional<int> toneColumn_;
    SoundShown sound_;
    void SoundOf(std::vector<float> samples);
    void ToneAt(int column);
    // The λ₂ curve and the strip of both lines, for the curves and colours just computed.
    void FollowSecondWavelength();
    // --- the zoom and the magnifier (plot_zoom.h) ---
    PlotZoom zoom_;
    // The magnifier's curves for the curves just drawn.
    void FollowMagnifier();
    // The curves the zoom draws, bottom to top, and the I/I₀ a reading of column x rests on.
    std::vector<ZoomCurve> zoomCurves() const;
    double zoomReading(int x) const;
    // --- the lab ---
    void unknownLampRevealed();
    void unknownGratingRevealed();
    void HideLampName();
    void HideGrating();
    void EndUnknownGrating();
    // What the measurement table solves for, and the lines it groups by after "Auflösen".
    ProtocolMode protocolMode() const;
    // Whether an order k ≠ 0 of the light shown lies on the plot.
    bool orderInView() const;
    void RenameLamp();
    LabTools lab_{*this};
    std::string pageAddress_;
    bool englishLink_ = false;
    bool qrCodeShown_ = false;
};
