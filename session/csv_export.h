#pragma once

#include "plot/curve_trace.h"
#include "session/accessible_text.h"
#include "session/measurement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The data behind the plot for a spreadsheet: the curves as drawn, sample by sample.
//
// The numbers follow the user's regional settings, as a spreadsheet there reads them: the
// decimal separator the readouts use, and the list separator that goes with it (a semicolon
// where the decimal separator is a comma, as on German systems; a comma otherwise). UTF-8 with a
// byte order mark, so that µ, λ and I₀ survive; lines end in CR LF.

// The list separator that goes with a decimal separator.
std::string ListSeparatorFor(std::string_view decimalSeparator);

// One line of cells, each quoted where it holds the list separator, a quote or a line break.
std::string CsvLine(const std::vector<std::string>& cells, std::string_view listSeparator);

// The height of a curve sample in units of I₀, as the pointer readout defines it: I₀ = 360 plot
// rows above the zero-intensity row. Full precision, not rounded to the picture's rows.
double RelativeIntensity(double row);

// The curves file: a line naming the setting (the unknown lamp as such, its lines numbered, and
// the unknown grating's g as "?", until "Auflösen"), a line of column names, and one line for each of
// the grid's 1000 samples: the angle θⱼ in degrees, then the relative intensity of each curve
// drawn. A lamp's curves are preceded by their sum (what the eye sees where lines overlap);
// single-slit overlays follow their curves, named as such. With the screen at distance e (cm), a
// column beside the angle gives each sample's place on it, x = e · tan θⱼ in cm.
std::string CurvesCsv(const CurveTrace& curves, const ShownSetting& setting,
                      std::string_view decimalSeparator, const TextTranslator& translate = {},
                      std::optional<int> screenDistanceCm = std::nullopt);

// The measurement table as its own block after the curves: an empty line, "Messprotokoll", the
// table's column names, one line per row (an order's side not measured is an empty cell) and the
// mean λ with its sample standard deviation, all in full precision; solving for g, g and its mean;
// with the lamp's lines revealed, each row's line and the mean per line; from two rows on the
// straight line's slope m of sin θ against k with its standard error and λ (or g) from it with its
// error. Nothing without rows.
std::string MeasurementsCsv(const MeasurementLog& log, std::string_view decimalSeparator,
                            const TextTranslator& translate = {}, const ProtocolMode& mode = {});
