#pragma once

#include "pattern/strip_color.h"

#include <optional>

// The strip component Round((factor · S / divisor)^exponent), clamped at 255, for a sum S
// known only to lie within sum ± error: the component if every S in that interval gives the
// same one, otherwise nothing (the column must then be evaluated in extended precision).
// The compression is monotonic, so the two ends of the interval decide; a small relative
// slack covers the rounding of the double evaluation of the ends and of pow against powl.
std::optional<std::int32_t> CertainComponent(double sum, double error, const SpectrumStripRule& rule);
