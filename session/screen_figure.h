#pragma once

#include "model/screen_colors.h"
#include "model/translatable.h"
#include "session/figure.h"
#include "session/screen_measurement.h"

#include <optional>
#include <string>
#include <string_view>

class Session;

// The screen's panel: the strip's light as it falls on a flat screen at distance e, positions in
// cm (x = e · tan θ) under a cm scale; below it the ruler; buttons that set e; the texts.

// How the screen is drawn at distance e: it shows ±halfWidthCm (a whole number of ticks beyond
// the plot's widest angle), `pixelsPerCm` across; a tick every tickCm, every fifth labelled.
struct ScreenScale {
    int distanceCm = DefaultScreenDistanceCm;
    double halfWidthCm = 0;
    double tickCm = 0;
    double pixelsPerCm = 0;
    double pixelOf(double centimetres) const;
    // The whole millimetre nearest to pixel column x, within the screen.
    int millimetresAt(int x) const;
};
ScreenScale ScreenScaleFor(int distanceCm);

// Where the panel's parts lie, in its pixels: the screen, the scale, the ruler's band (a press
// there lays the ruler) and the buttons that step e.
inline constexpr int ScreenFigureWidth = 840, ScreenLeft = 20, ScreenPixels = 800;
inline constexpr int ScreenTop = 40, ScreenBottom = 120, RulerTop = 156, RulerBottom = 184;
// The buttons' steps of e in cm and where each lies: −10, −1, +1, +10.
inline constexpr int DistanceSteps[] = {-10, -1, 1, 10};
inline constexpr int ButtonTop = 6, ButtonWidth = 44, ButtonHeight = 26, ButtonGap = 6;
int DistanceButtonLeft(int index);

// What the panel shows: the screen's distance, the ruler, the strip's colours as painted (none
// while the strip is black), and whether measuring takes the readings.
struct ScreenView {
    int distanceCm = DefaultScreenDistanceCm;
    Ruler ruler;
    const ScreenColors* colors = nullptr; // nullptr: the strip is black
    bool measuring = false;
};
Figure ScreenFigure(const ScreenView& view, std::string_view separator, const TextTranslator& translate = {});

// What a reader hears of the ruler ("Lineal von 0,0 cm bis 9,1 cm: 9,1 cm") and of e.
std::string RulerText(const Ruler& ruler, std::string_view separator, const TextTranslator& translate = {});
std::string DistanceText(int distanceCm, const TextTranslator& translate = {});

// The screen's rules on the session (a friend of Session and of ScreenTool): the figure row's
// functions (session/figures.cpp).
struct ScreenRules {
    static bool Open(const Session& s);
    static Figure Make(const Session& s);
    static void Close(Session& s);
    // A press lays the ruler from there, a drag moves its far end, the release records; a press on a button
    // steps e. Left/Right move an end by 1 mm (Shift 1 cm), Home/End choose the start or the end, Up/Down
    // step e by 1 cm, Page Up/Down by 10 cm, Enter records.
    static std::string Input(Session& s, const FigureInput& input);
    // While measuring, the ruler's reading into the log; what a reader hears either way.
    static std::string Record(Session& s);
};
