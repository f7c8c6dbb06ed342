#pragma once

#include "model/extended.h"

#include "model/light_source.h"
#include "model/line_table.h"
#include "model/scroll_parameters.h"
#include "plot/plot_bitmap.h"

#include <array>
#include <optional>
#include <vector>

// Reading the curves by keyboard: a reading position moves over the plot column by column, and
// the readouts show what the pointer would show resting on the highest curve there. Pure
// functions of the scroll bars' positions, the source and the lamp table.

// The plot row of the highest curve at column x (0…999): the main curve of monochromatic
// light, the higher of the 390 nm and 740 nm curves of white light, the highest line of a lamp.
// At a principal maximum the exact envelope height is taken, as the curves draw it.
int CurveTopRow(const ScrollPositions& positions, LightSource source, const LineTable& lines, int x);
// The same for the columns from…to at once (each curve's maxima marked once); the other entries 0.
std::array<int, PlotWidth> CurveTopRows(const ScrollPositions& positions, LightSource source,
                                        const LineTable& lines, int from = 0, int to = PlotWidth - 1);

// The columns of the principal maxima, from left to right, the central maximum and the edge
// columns 0 and 999 included: the columns of the order marks of the curve drawn last (for white
// light 390 nm, for a lamp its last line) — of every curve drawn, the one whose maxima the plot
// holds.
std::vector<int> PrincipalMaximumColumns(const ScrollPositions& positions, LightSource source,
                                         const LineTable& lines);
// The next of those right of x (forward) or left of it; nothing past the last.
std::optional<int> NextPrincipalMaximum(const ScrollPositions& positions, LightSource source,
                                        const LineTable& lines, int x, bool forward);

// The first and last plot column a reading position can take.
inline constexpr int FirstReadingColumn = 0;
inline constexpr int LastReadingColumn = 999;
// Where the reading starts: the centre of the plot, θ = 0.
inline constexpr int CenterReadingColumn = 500;

// The wavelengths (metres) of the main curves the plot draws for the source, in drawing order:
// the bar's λ, the red and the violet end of white light, or each line of a lamp.
std::vector<Extended> DrawnCurveWavelengths(const ScrollPositions& positions, LightSource source,
                                            const LineTable& lines);
