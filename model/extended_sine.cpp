#include "model/extended_sine.h"

#include "model/extended_format.h"
#include "model/rounding.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr long double TwoOverPi = 0.636619772367581343075535053490057448L;
// The quadrants within which the three-word reduction below is exact. Every format keeps the
// same range, so that the function gives a value for the same arguments everywhere.
constexpr long double ExactQuadrants = 8191;

#if GITTER_X87_EXTENDED

// The three words of π/2 and the error bounds are cut to a 64-bit significand: P1 and P2
// leave the 15 and 16 low bits free for k, and the bounds count in its last places.
static_assert(std::numeric_limits<long double>::digits == 64);

// π/2 in three parts: 49, 48 and 64 significant bits.
constexpr long double P1 = 0xc90fdaa221688000p-63L;
constexpr long double P2 = 0x8469898cc5170000p-112L;
constexpr long double P3 = 0xdc1cd129024e088ap-167L;
constexpr long double ReductionError = 0x1p-63L; // absolute, from the rounding of r
// Relative: the series' rounding and first omitted term, and the library's own error.
constexpr long double SeriesError = 0x1p-61L;

// (−1)ⁱ / (2i + first)! for i = 0…count−1: the Taylor coefficients of sin (first = 1) or cos
// (first = 0).
template <int Count> constexpr std::array<long double, Count> Coefficients(int first) {
    std::array<long double, Count> c{};
    long double factorial = 1;
    for (int n = 1; n <= first; ++n)
        factorial *= n;
    for (int i = 0; i < Count; ++i) {
        c[i] = (i % 2 == 0 ? 1 : -1) / factorial;
        const int n = 2 * i + first;
        factorial *= static_cast<long double>(n + 1) * (n + 2);
    }
    return c;
}
constexpr auto SinCoefficients = Coefficients<10>(1); // r … r¹⁹
constexpr auto CosCoefficients = Coefficients<11>(0); // 1 … r²⁰

template <std::size_t Count> long double Horner(const std::array<long double, Count>& c, long double z) {
    long double p = c[Count - 1];
    for (std::size_t i = Count - 1; i-- > 0;)
        p = p * z + c[i];
    return p;
}

BoundedSine ReducedSine(long double x, long double quadrant) {
    const long double r = ((x - quadrant * P1) - quadrant * P2) - quadrant * P3;
    const long double z = r * r;
    long double value = 0;
    switch (static_cast<std::int64_t>(quadrant) & 3) {
    case 0:
        value = r * Horner(SinCoefficients, z);
        break;
    case 1:
        value = Horner(CosCoefficients, z);
        break;
    case 2:
        value = -(r * Horner(SinCoefficients, z));
        break;
    default:
        value = -Horner(CosCoefficients, z);
        break;
    }
    const long double reduction = quadrant == 0 ? 0 : ReductionError;
    return BoundedSine{value, SeriesError * std::fabs(value) + reduction};
}

#else

// Any other format: the library's sine itself, which is its own distance 0 from sinl.
BoundedSine ReducedSine(long double x, long double) {
    return BoundedSine{std::sin(x), 0};
}

#endif

} // namespace

std::optional<BoundedSine> ExtendedSine(long double x) {
    const long double quadrant = static_cast<long double>(Round(x * TwoOverPi));
    if (!(std::fabs(quadrant) <= ExactQuadrants))
        return std::nullopt;
    return ReducedSine(x, quadrant);
}
