#pragma once

#include "model/extended.h"

#include "model/light_source.h"
#include "model/line_table.h"
#include "model/sampling_grid.h"
#include "model/scroll_parameters.h"
#include "model/translatable.h"
#include "plot/curve_trace.h"
#include "session/diffraction_orders.h"
#include "session/drawing.h"
#include "session/reference_curve.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The plot looked at closer, to count the N − 2 secondary maxima and to see two close lines
// apart: the intensity axis stretched (×2 … ×100, the curves clipped at the top) or
// logarithmic over four decades (10⁻⁴ … 1), and the magnifier ("Lupe"), which spreads a small
// range of angles around a column over the plot's whole width. The plot's picture stays as it
// is: everything is drawn on the layer over it, a white cover first, then the axes of the new
// scale and the curves from their intensities.

inline constexpr std::array<int, 5> ZoomFactors{1, 2, 5, 10, 100};
inline constexpr int LogDecades = 4;
// The magnifier shows 1/20 of the plot's range: about 2.1°, so that two lines 0.05° apart
// (mercury's yellow pair in the 3rd order) lie about 25 columns apart.
inline constexpr int MagnifierPower = 20;

// One curve as the zoom draws it: its light relative to the plot's I₀ (a lamp's line carries
// its weight), by column.
struct ZoomCurve {
    Rgb8 colour;
    bool mainCurve = true; // not a single-slit overlay nor a reference: what a reading rests on
    std::array<double, SampleCount> relative{};
};

struct PlotZoom {
    int factor = 1; // one of ZoomFactors
    bool logarithmic = false;
    std::optional<Extended> magnifierCentre; // radians, while the magnifier is on
    // The shown curves sampled afresh over the magnifier's range (PresentPlot and λ₂ follow).
    std::vector<ZoomCurve> magnified;

    bool scaled() const { return logarithmic || factor != 1; }
    bool on() const { return scaled() || magnifierCentre.has_value(); }
};

// The plot row (fractional, pixel centres at .5 added by the drawing) of a relative intensity
// under the zoom's scale, clipped to the rows of I₀ and of zero.
double ZoomedRow(const PlotZoom& zoom, double relative);
// What pointer row y reads under the zoom's scale: the true I/I₀.
double RelativeOfRow(const PlotZoom& zoom, int y);

// The angle the magnifier centred on `centre` shows in column x (its sample's angle), and the
// column showing an angle (nothing off the plot).
Extended MagnifiedAngle(Extended centre, int x);
std::optional<int> MagnifiedColumn(Extended centre, Extended angle);
// The angle under column x of the plot itself, where the magnifier is centred.
Extended AngleOfColumn(int x);

// The drawn curves as relative intensities, from the rows they were drawn through.
ZoomCurve ZoomCurveOf(const TracedCurve& curve, Rgb8 colour, bool mainCurve = true);
Rgb8 TracedColour(const TracedCurve& curve);

// The curves the plot drew (and λ₂'s, if given), evaluated afresh at the magnifier's 1000
// angles by the model's formula, and for a lamp the sum of its lines' light in black, which
// is what the eye sees of a close pair and what the resolving power speaks of.
std::vector<ZoomCurve> MagnifiedCurves(const CurveTrace& drawn, const TracedCurve* second, Rgb8 secondColour,
                                       const ScrollPositions& positions, LightSource source,
                                       const LineTable& lines, Extended centre);

// The order marks moved to the columns that show their angles under the magnifier.
std::vector<OrderMark> MagnifiedMarks(const std::vector<OrderMark>& marks, Extended centre);

// Page Up and Page Down under the magnifier: the next column right (forward) or left of x that
// shows a principal maximum of a drawn curve, or an edge column; nothing past the last.
std::optional<int> NextMagnifiedMaximum(const ScrollPositions& positions, LightSource source,
                                        const LineTable& lines, Extended centre, int x, bool forward);

// What the zoom draws: under everything else, the cover and the axes of its scale; the curves
// as polylines, 1 px wide, or as the projector's picture draws curves and texts.
struct ZoomDrawings {
    std::vector<Drawing> backdrop;
    std::vector<CurvePolyline> curves;
};
ZoomDrawings ZoomOverlay(const PlotZoom& zoom, const std::vector<ZoomCurve>& curves, bool projector,
                         std::string_view separator, const TextTranslator& translate = {});
