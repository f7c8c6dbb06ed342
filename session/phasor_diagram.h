#pragma once

#include "model/light_source.h"
#include "model/line_table.h"
#include "model/scroll_parameters.h"
#include "model/translatable.h"
#include "session/figure.h"

#include <complex>
#include <string>
#include <string_view>
#include <vector>

// The phasor diagram ("Zeigerdiagramm") as it is taught: at the angle θ of a plot column every
// slit sends a wave whose phase runs ahead of its neighbour's by δ = 2π · g · sin θ / λ. Each
// slit's own wave is the sum of its elementary waves across the width b, an arc of unit length
// that turns by 2β = 2π · b · sin θ / λ; its chord, of length sin β / β, is the slit's pointer.
// The N chords head to tail give the resultant, whose squared length over N² is I/I₀: the very
// product of the single-slit envelope and the grating factor the plot draws.
struct PhasorDiagram {
    int slits = 1;
    int column = 500;
    double degrees = 0;              // θ of the column, signed
    double wavelengthNm = 0;         // the line or wavelength shown
    double metres = 0;               // the same as the curve takes it; 0 for the bar's λ
    int lamp = 0;                    // the lamp whose line it is, 0 for none
    double delta = 0;                // δ in radians, as the phases give it
    double deltaDegrees = 0;         // δ mod 360, in [0, 360)
    double slitPhase = 0;            // β in radians
    double slitAmplitude = 1;        // sin β / β, the length of each slit's pointer
    std::complex<double> resultant;  // the sum of the chords, in units of a slit at θ = 0
    double intensityFromPhasors = 0; // |resultant|² / N²
    double intensityOfCurve = 0;     // the model's I/I₀ at the same phases, as the plot draws it
};

// The diagram at plot column x for the source: monochromatic light at the bar's λ; a lamp at its
// line that is brightest there (weight times intensity), as that line gives the pointer's colour
// its hue; white light at the wavelength of 390 … 740 nm brightest there, nearest 555 nm on a tie.
PhasorDiagram PhasorDiagramAt(const ScrollPositions& positions, LightSource source, const LineTable& lines,
                              int column);

// The corners of the chain of pointers, starting at 0, in units of a slit at θ = 0: the N chords,
// or with `arcs` each slit's arc in `arcSteps` straight pieces.
std::vector<std::complex<double>> PhasorChain(const PhasorDiagram& d, bool arcs, int arcSteps = 12);

// The panel: the chain, the resultant, and the numbers beside them; what a reader hears.
// While the unknown lamp is hidden (`lineHidden`), neither its name nor its line's wavelength is
// told: they are what the pupil measures.
Figure PhasorFigure(const PhasorDiagram& d, bool arcs, std::string_view separator,
                    const TextTranslator& translate = {}, bool lineHidden = false);
