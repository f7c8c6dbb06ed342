#include "session/phasor_diagram.h"

#include "model/grid_samples.h"
#include "model/intensity.h"
#include "session/number_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double WhiteShortest = 390, WhiteLongest = 740, EyesPeak = 555;

// The model's phases and intensity at the column's sample angle, with I₀ = 1: at the bar's λ, or
// at a line's wavelength in metres as the lamp curves take it.
SimulationState StateAt(const ScrollPositions& positions, double metres, int column) {
    SimulationState s = StateOfPositions(positions);
    if (metres != 0)
        s.Wavelength = Extended(metres);
    s.PeakIntensity = 1;
    s.Angle = GridSamples()[static_cast<std::size_t>(column)].angle;
    IntensityAt(s);
    return s;
}

// The line (or wavelength) shown: the brightest at the column.
void ChooseWavelength(PhasorDiagram& d, const ScrollPositions& positions, LightSource source,
                      const LineTable& lines) {
    if (source == LightSource::Monochromatic) {
        d.wavelengthNm = positions.wavelength;
        return;
    }
    double best = -1;
    const auto consider = [&](double metres, double weight, int lamp) {
        const double nm = metres * 1e9;
        const double brightness =
            weight * static_cast<double>(StateAt(positions, metres, d.column).Intensity);
        // A tie within the rounding goes to the wavelength nearer the eye's peak.
        if (brightness > best * (1 + 1e-12) ||
            (brightness >= best * (1 - 1e-12) &&
             std::abs(nm - EyesPeak) < std::abs(d.wavelengthNm - EyesPeak))) {
            best = std::max(best, brightness);
            d.wavelengthNm = nm;
            d.metres = metres;
            d.lamp = lamp;
        }
    };
    if (IsLamp(source)) {
        const int lamp = LampNumber(source);
        for (int j = 1; j <= lines.lineCount(lamp); ++j)
            consider(lines.at(lamp, j).Wavelength, lines.at(lamp, j).Weight, lamp);
        return;
    }
    for (double nm = WhiteShortest; nm <= WhiteLongest; ++nm)
        consider(nm * 1e-9, 1, 0);
}

// The sum of the N chords, pointer k turned by (k − (N − 1)/2) · δ so that the resultant lies
// along the real axis: a · Σ e^{i(k − c)δ} = a · sin(Nγ) / sin γ with δ = 2γ.
std::complex<double> ChordSum(int slits, double amplitude, double delta) {
    std::complex<double> sum = 0;
    const double centre = (slits - 1) / 2.0;
    for (int k = 0; k < slits; ++k)
        sum += std::polar(amplitude, (k - centre) * delta);
    return sum;
}
} // namespace

PhasorDiagram PhasorDiagramAt(const ScrollPositions& positions, LightSource source, const LineTable& lines,
                              int column) {
    PhasorDiagram d;
    d.column = std::clamp(column, 0, SampleCount - 1);
    d.slits = positions.slitCount;
    d.degrees =
        static_cast<double>(GridSamples()[static_cast<std::size_t>(d.column)].angle) * 180 / std::numbers::pi;
    ChooseWavelength(d, positions, source, lines);
    const SimulationState s = StateAt(positions, d.metres, d.column);
    // Both the pointers and the curve's value start from the model's phases β and γ.
    d.slitPhase = static_cast<double>(s.SlitPhase);
    const double delta = 2 * static_cast<double>(s.GratingPhase);
    d.delta = delta;
    d.deltaDegrees = std::fmod(delta * 180 / std::numbers::pi, 360.0);
    if (d.deltaDegrees < 0)
        d.deltaDegrees += 360;
    d.slitAmplitude = d.slitPhase == 0 ? 1 : std::sin(d.slitPhase) / d.slitPhase;
    d.resultant = ChordSum(d.slits, d.slitAmplitude, delta);
    d.intensityFromPhasors = std::norm(d.resultant) / (double(d.slits) * d.slits);
    d.intensityOfCurve = static_cast<double>(s.Intensity);
    return d;
}

std::vector<std::complex<double>> PhasorChain(const PhasorDiagram& d, bool arcs, int arcSteps) {
    // The unreduced δ: with an even N the chords' turns (k − c)·δ are odd multiples of δ/2, which
    // a whole turn added to δ would flip.
    const double delta = d.delta;
    const double centre = (d.slits - 1) / 2.0;
    std::vector<std::complex<double>> corners{0};
    std::complex<double> at = 0;
    for (int k = 0; k < d.slits; ++k) {
        const double direction = (k - centre) * delta;
        if (!arcs) {
            at += std::polar(d.slitAmplitude, direction);
            corners.push_back(at);
            continue;
        }
        // The slit's elementary waves, from phase −β to +β about its chord's direction, in pieces
        // whose sum is the chord itself: n pieces of length sin(β/n)/β.
        const double piece =
            d.slitPhase == 0 ? 1.0 / arcSteps : std::sin(d.slitPhase / arcSteps) / d.slitPhase;
        for (int j = 0; j < arcSteps; ++j) {
            const double phase = direction + d.slitPhase * (2 * (j + 0.5) / arcSteps - 1);
            at += std::polar(piece, phase);
            corners.push_back(at);
        }
    }
    return corners;
}

namespace {
constexpr int FigureWidth = 380, DiagramHeight = 300, TextPixels = 14, LineStep = 19, Margin = 20;
constexpr Rgb8 PointerColour{0, 70, 200}, ArcColour{120, 120, 120}, ResultantColour{200, 0, 0},
    Black{0, 0, 0};

Drawing Line(std::vector<DrawingPoint> points, Rgb8 colour, double width) {
    Drawing d;
    d.area = DrawingArea::Figure;
    d.colour = colour;
    d.points = std::move(points);
    d.width = width;
    return d;
}

// An arrow's head at `tip`, pointing along `direction`, `size` pixels long.
Drawing Head(std::complex<double> tip, std::complex<double> direction, double size, Rgb8 colour) {
    const std::complex<double> back = -direction / std::abs(direction) * size;
    const std::complex<double> side = back * std::complex<double>(0, 0.45);
    Drawing d;
    d.kind = DrawingKind::Triangle;
    d.area = DrawingArea::Figure;
    d.colour = colour;
    for (const std::complex<double> p : {tip, tip + back + side, tip + back - side})
        d.points.push_back({std::round(p.real()), std::round(p.imag())});
    return d;
}

Drawing Text(std::string text, int y) {
    Drawing d;
    d.kind = DrawingKind::Text;
    d.area = DrawingArea::Figure;
    d.anchor = TextAnchor::TopLeft;
    d.x = Margin;
    d.y = y;
    d.text = std::move(text);
    d.fontPixels = TextPixels;
    return d;
}
} // namespace

Figure PhasorFigure(const PhasorDiagram& d, bool arcs, std::string_view separator,
                    const TextTranslator& translate, bool lineHidden) {
    const auto text = [&](const char* german) { return Translated(translate, "Phasors", german); };
    Figure f;
    f.kind = FigureKind::Phasors;
    f.title = text(QT_TRANSLATE_NOOP("Phasors", "Zeigerdiagramm"));
    f.width = FigureWidth;

    // One slit's pointer at θ = 0 is `unit` pixels long: N of them in a row span the width, and
    // a chain curled into a circle (at most N · unit / π across) stays inside the height.
    const double unit = double(FigureWidth - 2 * Margin) / d.slits;
    std::vector<std::complex<double>> chain = PhasorChain(d, arcs);
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const std::complex<double> p : chain) {
        left = std::min(left, p.real());
        right = std::max(right, p.real());
        top = std::min(top, -p.imag());
        bottom = std::max(bottom, -p.imag());
    }
    // Screen y runs down: a phase turning counter-clockwise turns up on the screen.
    const std::complex<double> origin(FigureWidth / 2.0 - unit * (left + right) / 2,
                                      DiagramHeight / 2.0 - unit * (top + bottom) / 2);
    const auto onScreen = [&](std::complex<double> p) { return origin + unit * std::conj(p); };
    Drawing pointers = Line({}, arcs ? ArcColour : PointerColour, arcs ? 1.5 : 1.5);
    for (const std::complex<double> p : chain) {
        const std::complex<double> s = onScreen(p);
        pointers.points.push_back({s.real(), s.imag()});
    }
    f.drawings.push_back(pointers);
    // Heads on the slits' pointers while they are long enough to carry one.
    const double pointerPixels = unit * std::abs(d.slitAmplitude);
    if (!arcs && pointerPixels >= 12)
        for (std::size_t k = 1; k < chain.size(); ++k)
            f.drawings.push_back(
                Head(onScreen(chain[k]), std::conj(chain[k] - chain[k - 1]), 7, PointerColour));
    const std::complex<double> start = onScreen(0), end = onScreen(d.resultant);
    f.drawings.push_back(Line({{start.real(), start.imag()}, {end.real(), end.imag()}}, ResultantColour, 3));
    if (std::abs(end - start) >= 8)
        f.drawings.push_back(Head(end, end - start, 11, ResultantColour));

    const std::string n = IntegerText(d.slits);
    const std::string delta = FixedText(d.deltaDegrees, 1, separator);
    const std::string length = FixedText(std::abs(d.resultant), 2, separator);
    const std::string fromPhasors = FixedText(d.intensityFromPhasors, 4, separator);
    const std::string ofCurve = FixedText(d.intensityOfCurve, 4, separator);
    std::string light =
        WithValue(text(QT_TRANSLATE_NOOP("Phasors", "λ = %1 nm")), FixedText(d.wavelengthNm, 1, separator));
    if (lineHidden)
        light = text(QT_TRANSLATE_NOOP("Phasors", "eine Linie der unbekannten Lampe"));
    else if (d.lamp != 0)
        light = Translated(translate, "LampName", LampName(d.lamp)) + ", " + light;
    const std::string angle = FixedText(d.degrees, 2, separator);
    const std::string lines[] = {
        light + ", θ = " + angle + "°",
        WithValue(text(QT_TRANSLATE_NOOP("Phasors", "Phasendifferenz δ = %1°")), delta),
        WithValueList(text(QT_TRANSLATE_NOOP("Phasors", "Resultierende: %1 von %2 (Zeiger je Spalt %3)")),
                      {length, n, FixedText(d.slitAmplitude, 3, separator)}),
        WithValue(text(QT_TRANSLATE_NOOP("Phasors", "I/I₀ aus den Zeigern = %1")), fromPhasors),
        WithValue(text(QT_TRANSLATE_NOOP("Phasors", "I/I₀ der Kurve = %1")), ofCurve),
        text(arcs ? QT_TRANSLATE_NOOP("Phasors", "Tippen oder Eingabe: Spalte als Pfeile")
                  : QT_TRANSLATE_NOOP("Phasors", "Tippen oder Eingabe: Spalte als Bögen")),
    };
    int y = DiagramHeight + 6;
    for (const std::string& line : lines) {
        f.drawings.push_back(Text(line, y));
        y += LineStep;
    }
    f.height = y + 6;
    f.spoken = WithValueList(
        text(QT_TRANSLATE_NOOP("Phasors",
                               "%1, %2 Grad: %3 Zeiger, Phasendifferenz %4 Grad, Resultierende %5 von %3, "
                               "relative Intensität %6")),
        {light, angle, n, delta, length, fromPhasors});
    return f;
}
