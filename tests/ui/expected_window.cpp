#include "tests/ui/expected_window.h"
#include "tests/ui/german_locale.h"

#include <cmath>

namespace {
// Pointer readouts: column offset to degrees (1351.35 columns per radian), and the height
// above the zero-intensity row 369 in units of I₀ = 360 rows.
constexpr double ColumnsPer180Degrees = 4245.3912324285675;
constexpr int CentreColumn = 500;
constexpr int ZeroRow = 369;
constexpr double PeakRows = 360;
} // namespace

int ExpectedWindow::position(Parameter p) const {
    return PositionOf(positions, p);
}

void ExpectedWindow::MoveBar(Parameter p, int to) {
    int& at = PositionOf(positions, p);
    if (to == at)
        return;
    // A change: the curve is redrawn at once and the strip no longer matches. A pending offer
    // lapses with g, b or N, whose strip it was for; λ does not enter a white strip.
    at = to;
    curveVariant = CurveVariant::Full;
    stripPainted = false;
    if (p != Parameter::Wavelength)
        offerShown = false;
}

void ExpectedWindow::EndScroll(Parameter p) {
    if (source != LightSource::White)
        ShowPattern();
    else if (p != Parameter::Wavelength)
        offerShown = true;
}

void ExpectedWindow::SelectSource(LightSource s) {
    if (s == source)
        return; // the selected button raises no click
    source = s;
    curveVariant = CurveVariant::Full;
    ShowPattern();
}

void ExpectedWindow::ToggleSingleSlit() {
    singleSlit = !singleSlit;
    curveVariant = CurveVariant::CheckBox;
}

void ExpectedWindow::ComputeSpectrum() {
    ShowPattern();
}

void ExpectedWindow::FullRedraw() {
    infoShown = false;
    infoAtTop = true;
    offerShown = false;
    curveVariant = CurveVariant::Full;
    stripPainted = true;
    if (source == LightSource::White)
        ++whiteStrips;
}

void ExpectedWindow::OpenInfo() {
    infoShown = true;
}

void ExpectedWindow::ScrollInfoDown(bool pageIsTallerThanBox) {
    if (pageIsTallerThanBox)
        infoAtTop = false;
}

void ExpectedWindow::PointerOverPlot(int x, int y) {
    PointerOverStrip(x);
    intensityShown = true;
    intensityText = German.toString(std::fabs((ZeroRow - y) / PeakRows), 'f', 3);
}

void ExpectedWindow::PointerOverStrip(int x) {
    angleShown = true;
    angleText = German.toString(std::fabs((x - CentreColumn) * 180 / ColumnsPer180Degrees), 'f', 2);
}

void ExpectedWindow::PointerOverBackground() {
    angleShown = false;
    intensityShown = false;
}

void ExpectedWindow::ShowPattern() {
    offerShown = false;
    stripPainted = true;
    if (source == LightSource::White)
        ++whiteStrips;
}
