#pragma once

#include "model/light_source.h"
#include "model/line_table.h"
#include "model/scroll_parameters.h"
#include "model/translatable.h"

#include "plot/plot_picture.h"
#include "session/figure.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Measuring a wavelength as in the grating practical: the student points at the k-th order
// maximum left and right of the centre, reads the angles and computes λ = g · sin θ / k.

enum class Side { Left, Right };

// A principal maximum of a drawn curve, as a click, tap or Enter snaps to it. The columns are
// those of the order marks, the ones the maxima table marks and the curves peak in; the angle is
// the column's own, as the pointer readout shows it there.
struct SnappedMaximum {
    int order; // k ≥ 1, counted from the centre
    Side side;
    int column;             // plot column 0…999
    double degrees;         // θ of the column, without sign
    double curveWavelength; // metres: the curve the maximum belongs to (the line of a lamp, an end
                            // of the white spectrum); the student is not told it
};

// The principal maximum nearest to plot column x among the curves drawn for the setting:
// monochromatic light at the bar's λ, white light at both ends of its spectrum (either edge of
// an order's spectrum), a lamp at each of its lines. Nothing where the central maximum is
// nearest: it has no order to divide by.
std::optional<SnappedMaximum> SnapToMaximum(const ScrollPositions& positions, LightSource source,
                                            const LineTable& lines, int x);

// A row of the measurement table as plain numbers: one order of one curve at one grating
// constant, with the angles measured on either side. λ = g · sin θ̄ / k from the mean angle.
struct MeasurementRow {
    int order;
    std::optional<double> degreesLeft, degreesRight;
    std::optional<int> columnLeft, columnRight;
    double meanDegrees;  // of the sides measured
    double sine;         // sin θ̄
    double wavelengthNm; // g · sin θ̄ / k
    int gratingPosition; // g at the time of measuring, as its bar held it
    double gratingMicrometres;
    double curveWavelength;         // metres, see SnappedMaximum
    double gratingFromWavelengthUm; // the other way round: g = k · λ / sin θ̄ from the curve's λ
};

// The mean λ of the rows with its spread, the sample standard deviation (none for one row).
struct MeasurementSummary {
    int rows;
    double meanNm;
    std::optional<double> spreadNm;
};

// The mean of some values with their spread, the sample standard deviation (none for one value).
struct MeanAndSpread {
    int count;
    double mean;
    std::optional<double> spread;
};
std::optional<MeanAndSpread> MeanOf(const std::vector<double>& values);

// The measurements taken: a new angle of the same order, side, curve and grating constant
// replaces the old one, so a student can correct a click; rows stay in the order first taken.
class MeasurementLog {
  public:
    // Records the maximum measured at the grating constant's bar position; returns its row.
    int record(const SnappedMaximum& maximum, int gratingPosition);
    void erase(int row);
    void clear() { rows_.clear(); }
    const std::vector<MeasurementRow>& rows() const { return rows_; }
    std::optional<MeasurementSummary> summary() const;
    // From now on the rows stand grouped by the curve they were measured on, in the order of
    // `curves` (metres; rows of other curves after them), each group in the order taken.
    void groupByCurve(std::vector<double> curves);

  private:
    void group();
    std::vector<MeasurementRow> rows_;
    std::vector<double> groupOrder_;
};

// What the protocol solves the grating equation sin θ = k · λ / g for: λ from the bar's g, or
// with the unknown grating g from the light's λ, given beside it as lines per mm.
enum class SolvedFor { Wavelength, GratingConstant };

// What a reader speaks for a snapped maximum: "2. Ordnung rechts, 10,43 Grad, λ = 633,6 nm",
// λ from this side's angle alone; solving for g, "…, g = 3,490 µm" from the curve's λ. German
// unless translated (context "Measurement").
std::string SnappedText(const SnappedMaximum& maximum, int gratingPosition, std::string_view separator,
                        const TextTranslator& translate = {}, SolvedFor solvedFor = SolvedFor::Wavelength);

// How the protocol is kept: what it solves for, and, after the unknown lamp's "Auflösen", its
// lines: each row then stands beside its own line, and the mean is taken per line, since a mean
// over different lines means nothing.
struct ProtocolMode {
    SolvedFor solvedFor = SolvedFor::Wavelength;
    std::vector<double> lines; // metres, the lamp's revealed lines in its table's order; or none
};

// The table as both views show it: the column headings and each row's cells, numbers with the
// user's decimal separator; a side not measured is empty.
struct MeasurementTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> cells;
    std::string summary; // "Mittelwert λ = 632,4 nm ± 1,3 nm", empty without rows; a line per line
    // From two rows on: λ (or g) from the least-squares line through the origin
    // (session/line_fit.h), "λ aus der Geraden = 633,2 nm ± 0,4 nm", and its small plot; before
    // that empty, the plot without drawings.
    std::string fitText;
    Figure fit;
};
MeasurementTable MeasurementTableTexts(const MeasurementLog& log, std::string_view separator,
                                       const TextTranslator& translate = {}, const ProtocolMode& mode = {});

// The rows measured on one of the lines, by index into the log, with their mean λ; lines
// without rows are left out.
struct LineGroup {
    double line; // metres
    std::vector<int> rows;
    MeanAndSpread wavelengthNm;
};
std::vector<LineGroup> GroupsByLine(const MeasurementLog& log, const std::vector<double>& lines);

// How both views mark the measured maxima on their layer over the plot, in plot pixels: a solid
// line at x + ½ from lineTop to lineBottom, and a filled triangle pointing down onto it whose
// top edge spans triangleWidth pixels from lineTop - triangleHeight.
inline constexpr int MeasurementLineTop = 36; // below the rows of the order marks' labels
struct MeasurementMarkDrawing {
    int column;
    int lineTop, lineBottom;
    int triangleWidth, triangleHeight;
    Rgb8 colour;
};
// The marks of the rows measured at the setting as it is now (the same grating constant, a
// curve still drawn); rows of another setting stay in the table but have no mark.
std::vector<MeasurementMarkDrawing> MeasurementMarkDrawings(const MeasurementLog& log,
                                                            const ScrollPositions& positions,
                                                            LightSource source, const LineTable& lines);
