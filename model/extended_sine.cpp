#include "model/extended_sine.h"

#include "model/rounding.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr Extended TwoOverPi = 0.636619772367581343075535053490057448_ext;
// The quadrants within which the three-word reduction below is exact.
constexpr Extended ExactQuadrants = 8191;

// The three words of π/2 and the error bounds are cut to Extended's 64-bit significand: P1 and
// P2 leave the 15 and 16 low bits free for k, and the bounds count in its last places.
// π/2 in three parts: 49, 48 and 64 significant bits.
constexpr Extended P1 = 0xc90fdaa221688000p-63_ext;
constexpr Extended P2 = 0x8469898cc5170000p-112_ext;
constexpr Extended P3 = 0xdc1cd129024e088ap-167_ext;
constexpr Extended ReductionError = 0x1p-63_ext; // absolute, from the rounding of r
// Relative: the series' rounding and first omitted term, and the library's own error.
constexpr Extended SeriesError = 0x1p-61_ext;

// (−1)ⁱ / (2i + first)! for i = 0…count−1: the Taylor coefficients of sin (first = 1) or cos
// (first = 0).
template <int Count> constexpr std::array<Extended, Count> Coefficients(int first) {
    std::array<Extended, Count> c{};
    Extended factorial = 1;
    for (int n = 1; n <= first; ++n)
        factorial *= n;
    for (int i = 0; i < Count; ++i) {
        c[i] = (i % 2 == 0 ? 1 : -1) / factorial;
        const int n = 2 * i + first;
        factorial *= static_cast<Extended>(n + 1) * (n + 2);
    }
    return c;
}
constexpr auto SinCoefficients = Coefficients<10>(1); // r … r¹⁹
constexpr auto CosCoefficients = Coefficients<11>(0); // 1 … r²⁰

template <std::size_t Count> Extended Horner(const std::array<Extended, Count>& c, Extended z) {
    Extended p = c[Count - 1];
    for (std::size_t i = Count - 1; i-- > 0;)
        p = p * z + c[i];
    return p;
}

BoundedSine ReducedSine(Extended x, Extended quadrant) {
    const Extended r = ((x - quadrant * P1) - quadrant * P2) - quadrant * P3;
    const Extended z = r * r;
    Extended value = 0;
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
    const Extended reduction = quadrant == 0 ? 0 : ReductionError;
    return BoundedSine{value, SeriesError * Abs(value) + reduction};
}

} // namespace

std::optional<BoundedSine> ExtendedSine(Extended x) {
    const Extended quadrant = static_cast<Extended>(Round(x * TwoOverPi));
    if (!(Abs(quadrant) <= ExactQuadrants))
        return std::nullopt;
    return ReducedSine(x, quadrant);
}
