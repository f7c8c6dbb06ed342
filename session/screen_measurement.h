#pragma once

#include "session/measurement.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Measuring a wavelength on a flat screen, as the grating practical is usually set: the screen
// stands at distance e behind the grating, a ruler measures s_k from the central maximum to the
// k-th (or 2 s_k between the k-th left and right), tan α_k = s_k / e and λ = g · sin α_k / k.
// Often taught with the small-angle shortcut λ ≈ g · s_k / (k · e), which takes tan α for
// sin α: its relative error is tan α / sin α − 1 = 1 / cos α − 1.

inline constexpr int ScreenMinimumCm = 10, ScreenMaximumCm = 500, DefaultScreenDistanceCm = 100;

// The ruler on the screen: its ends in whole millimetres from the screen's centre (negative to the
// left), as a pupil lays it and reads it, and which end the arrow keys move.
struct Ruler {
    int startMm = 0, endMm = 0;
    bool laid = false;
    bool keysMoveStart = false;
    int readingMm() const { return std::abs(endMm - startMm); }
    bool operator==(const Ruler&) const = default;
};

// The plot column (and strip column) of a place on the screen x centimetres from its centre:
// θ = atan(x / e), in the grid's columns; outside 0…999 beyond the plot's angles.
int ColumnOnScreen(double centimetres, int distanceCm);

// One reading of the ruler, worked out as a pupil does.
struct ScreenMeasurementRow {
    int order;
    bool bothSides;         // 2 s_k between the k-th maxima left and right; else s_k from the centre
    int distanceCm;         // e
    int readingMm;          // what the ruler read: s_k or 2 s_k
    double sCm;             // s_k
    double tangent;         // tan α = s_k / e
    double degrees;         // α
    double sine;            // sin α
    double wavelengthNm;    // λ = g · sin α / k
    double smallAngleNm;    // λ ≈ g · s_k / (k · e)
    double smallAngleError; // (λ ≈ − λ) / λ
    int gratingPosition;    // g as its bar held it
    double curveWavelength; // metres: the curve whose maxima the ends lay at (not told)
};
ScreenMeasurementRow ScreenRow(int order, bool bothSides, int distanceCm, int readingMm, int gratingPosition,
                               double curveWavelength);

// The row the ruler's reading gives, or why none: one end at the central maximum and the other
// nearest a maximum of order k (s_k), or the ends nearest the k-th maxima on either side (2 s_k),
// k found as a click on the plot snaps to a maximum; the length is the ruler's reading, never
// the true place of the maxima.
enum class RulerRefusal { NotLaid, NoMaximum, NotAPair };
struct RulerResult {
    std::optional<ScreenMeasurementRow> row;
    RulerRefusal refusal = RulerRefusal::NotLaid;
};
RulerResult RulerMeasurement(const Ruler& ruler, int distanceCm, const ScrollPositions& positions,
                             LightSource source, const LineTable& lines);

// The readings taken, in the order taken; the mean λ and its spread as the angles' table has them.
class ScreenMeasurementLog {
  public:
    void add(const ScreenMeasurementRow& row) { rows_.push_back(row); }
    void erase(int row);
    void clear() { rows_.clear(); }
    const std::vector<ScreenMeasurementRow>& rows() const { return rows_; }
    std::optional<MeasurementSummary> summary() const;

  private:
    std::vector<ScreenMeasurementRow> rows_;
};

// The Messprotokoll while the screen is open: k, e, what was measured (s_k or 2 s_k) and its
// length, s_k, tan α, α, sin α, λ, the shortcut's λ and its error in per cent.
MeasurementTable ScreenMeasurementTableTexts(const ScreenMeasurementLog& log, std::string_view separator,
                                             const TextTranslator& translate = {});
// The same as a block of the CSV file, in full precision; nothing without rows.
std::string ScreenMeasurementsCsv(const ScreenMeasurementLog& log, std::string_view separator,
                                  const TextTranslator& translate = {});

// What a reader hears of a recorded row ("s_3 = 28,2 cm bei e = 100 cm, 3. Ordnung: λ = 633,1 nm")
// or of a reading that gave none.
std::string ScreenRowText(const ScreenMeasurementRow& row, std::string_view separator,
                          const TextTranslator& translate = {});
std::string RulerRefusalText(RulerRefusal refusal, const TextTranslator& translate = {});
