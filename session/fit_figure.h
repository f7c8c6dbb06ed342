#pragma once

#include "model/translatable.h"
#include "session/figure.h"
#include "session/line_fit.h"

#include <string>
#include <string_view>
#include <vector>

// The protocol's small plot "Gerade sin α gegen k": the rows' sin θ̄ against their order k with the
// fitted line through the origin, in drawings both views paint as they are (white ground, axes
// with ticks and labels, the points as small filled squares, at a second grating constant as
// triangles, and one line per grating constant, sin θ = k · λ / g with the fitted λ).
inline constexpr int FitFigureWidth = 240, FitFigureHeight = 160;

// "λ aus der Geraden = 633,2 nm ± 0,4 nm": the text under the table in both views.
std::string FitText(const WavelengthFit& fit, std::string_view separator,
                    const TextTranslator& translate = {});

// "g aus der Geraden = 3,331 µm ± 0,004 µm (300 Linien pro mm)", solving for g.
std::string GratingFitText(const GratingFit& g, std::string_view separator,
                           const TextTranslator& translate = {});

// The figure for two rows or more; its spoken description gives the points, the slope and the
// result: λ, or the `result` given (g, solving for it).
Figure FitFigure(const std::vector<MeasurementRow>& rows, const WavelengthFit& fit,
                 std::string_view separator, const TextTranslator& translate = {}, std::string result = {});
