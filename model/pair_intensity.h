#pragma once

#include "model/extended.h"

#include "model/double_intensity.h"
#include "model/extended_pair.h"

#include <cstdint>
#include <optional>

// The curve formula (IntensityFromPhases) carried out operation by operation on exact pairs
// (extended_pair.h), each operation's result the very extended value the software type gives:
// its Sin is correctly rounded, so a double-double sine whose error bound settles the rounding
// gives Sin's bits, and the products and the quotient are decided the same way. The result is
// then Intensity itself, not an approximation with a bound, and settles every row and strip
// colour at once; only about one sample in 2³⁰ is left open and taken by the extended formula.
//
// Only where Extended is the software type (the page): the x87 unit's sinl is not correctly
// rounded, and there the extended formula is fast anyway.
#if !GITTER_X87_EXTENDED

// Sin(x) as a pair; nothing where the rounding is left open or x lies beyond 2⁻⁴⁰⁰ ≤ |x| < 2¹⁴.
std::optional<ExtendedPair> ExtendedPairSin(ExtendedPair x);

// IntensityFromPhases' Intensity, for the phases held as pairs, the slit count and the peak I₀.
std::optional<ExtendedPair> PairIntensityFromPhases(const PhasePairs& phases, std::int32_t slitCount,
                                                    ExtendedPair peak);

#endif
