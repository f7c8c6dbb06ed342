#pragma once
// What the user should see after a sequence of actions, worked out from the actions alone:
// the window's own flags are never read. It follows the rule of the handlers: the curve
// follows every parameter change at once; the strip is cleared by the change and painted
// again only when the scroll action ends (for white light only on "Spektrum berechnen" or a
// full redraw).
#include "model/light_source.h"
#include "model/scroll_parameters.h"
#include "plot/curve_variant.h"
#include "session/parameters.h"

#include <QLocale>
#include <QString>
#include <array>

struct ExpectedWindow {
    ScrollPositions positions;
    LightSource source = LightSource::Monochromatic;
    bool singleSlit = false;
    // The renderer variant that drew the curves on screen: the check box redraws them on a
    // path of its own, which for white light starts the overlay curves differently.
    CurveVariant curveVariant = CurveVariant::Full;
    // The strip shows the colours of the current source and parameters; otherwise it was
    // cleared by a change and waits for the end of the scroll or "Spektrum berechnen".
    bool stripPainted = true;
    bool offerShown = false; // Button1, "Spektrum berechnen"
    bool infoShown = false;  // Panel6
    bool infoAtTop = true;   // the info page's scroll position
    // The pointer readouts: visible and empty until the pointer first moves.
    bool angleShown = true;
    bool intensityShown = true;
    QString angleText;
    QString intensityText;
    // White-light strips computed so far, each with the progress bar.
    int whiteStrips = 0;

    int position(Parameter p) const;

    // A scroll action: the bar moves to `to` (a change only if the position differs), any
    // number of times, and then the action ends (also one that moved nothing).
    void MoveBar(Parameter p, int to);
    void EndScroll(Parameter p);
    void SelectSource(LightSource s);
    void ToggleSingleSlit();
    void ComputeSpectrum(); // "Spektrum berechnen"
    void FullRedraw();      // "neu zeichnen", and "Zurück" from the info page
    void OpenInfo();
    void ScrollInfoDown(bool pageIsTallerThanBox);
    void PointerOverPlot(int x, int y);
    void PointerOverStrip(int x);
    void PointerOverBackground();

    bool wavelengthCovered() const { return source != LightSource::Monochromatic; }
    bool checkBoxShown() const {
        return source == LightSource::Monochromatic || source == LightSource::White;
    }

  private:
    void ShowPattern();
};
