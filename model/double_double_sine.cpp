#include "model/double_double_sine.h"

#include "model/exact_double.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

// sin x as an unevaluated sum of two doubles, hi + lo, with u = 2⁻⁵³ the unit roundoff of
// double. Every step below is plain double arithmetic rounded to nearest (no fused
// multiply-add: the library is compiled with -ffp-contract=off, and WebAssembly has none).
//
// Argument. x = m · 2^e with a 64-bit m splits exactly into two doubles: x_hi holds m's top 53
// bits, x_lo its low 11 (|x_lo| < 2⁻³⁹ for |x| < 2¹⁴).
//
// Reduction. k = the integer nearest x_hi · (2/π) (in double; off by at most 2⁻³⁸, so
// |r| ≤ π/4 + 2⁻³⁷ < 0.786), r = x − k·π/2 with π/2 = C1 + C2 + C3 + C4 + δ: four parts of at
// most 39 bits on the grids 2⁻³⁸, 2⁻⁷⁷, 2⁻¹¹⁶, 2⁻¹⁵⁵, |δ| < 2⁻¹⁵⁶. For |x| < 2¹⁴, |k| < 2¹⁴,
// so every k·Ci is exact, and x_hi − k·C1 is exact (both are multiples of 2⁻⁵³ and the
// difference is below 1). The rest:
//   (s1, e1) = TwoSum(x_hi − kC1, −kC2), (s2, e2) = TwoSum(s1, x_lo): exact;
//   l2 = e1 + e2: exact (both multiples of 2⁻⁷⁷ below 2⁻⁵⁴, the sum fits 53 bits);
//   (h, l) = TwoSum(s2, l2), (h3, e3) = TwoSum(h, −kC3): exact;
//   t = (l + e3) − kC4: two roundings, ≤ u·|l + e3| + u·|t| with |l| ≤ u|h|, |e3| ≤ u|h3|;
//   (rh, rl) = TwoSum(h3, t): exact.
// So |r − (rh + rl)| ≤ (2 + u)·u²·(|h| + |h3|) + u·|kC4| + |k·δ| ≤ 2⁻¹⁰⁵·(|h| + |h3|) + 2⁻¹⁴².
// Where |rh| ≥ 2⁻³⁰ (declined below), |h|, |h3| ≤ |rh|·(1 + 2⁻³²) (|kC3| < 2⁻⁶³), so the
// reduction is off by at most 2⁻¹⁰³·⁸·|r|, about 4.6u². For |x| ≤ π/4, k = 0 and r = x exactly.
//
// Series. sin r = r·S(r²) and cos r = K(r²), S and K the Taylor polynomials to r²⁶ and r²⁸,
// evaluated by Horner's rule in double-double with the coefficients 1/n! rounded to
// double-double (relative u²). On r² ≤ 0.618 the first omitted terms are below 2⁻¹¹² of S ≥ 0.89
// and 2⁻¹¹⁷ of K ≥ 0.70 (alternating series). A product of double-doubles here (the low parts'
// cross terms added in double, the product of the low parts left out) errs by at most 8u², the
// accurate sum by 3u²; with the coefficient that makes 12u² a Horner step. Each step adds
// c_j + z·p where |z·p| ≤ 0.45·|result| (the largest, for K's first step: 0.31 against 0.69),
// so earlier errors shrink by that factor: the polynomials err by < 12u²/0.55 < 22u². The
// error of z = r² (8u²) moves K by at most |r·tan r|/2 ≤ 0.4 of it, S by less; sin's final
// product with r adds 8u²; r's own error moves sin r by at most its relative 4.6u² (r·cot r ≤ 1)
// and cos r by at most |r·tan r| ≤ 0.8 of it. Altogether below 40u² < 2⁻¹⁰⁰·⁶ relative; the
// bound used, ErrorBound = 2⁻⁹⁸, keeps a factor of six to spare.
//
// Quick series. The same reduction, then the series only to r²³ and r²² (the first omitted terms
// are below 2⁻⁹² of S and 2⁻⁸⁷ of K), and of those only the first six terms in double-double:
// the rest, c₆ + z·(c₇ + …), starts below 2⁻³⁶·⁷ of S and 2⁻³³ of K and is evaluated in double
// from z's high part, five steps of Horner's rule that err by at most 8u of the tail (z's low
// part included). That moves K by at most 8u·2⁻³³/0.70 < 2⁻⁸²·⁴ of itself and S by less; the
// double-double steps and the reduction add what they add above, below 2⁻⁹⁹. The bound used,
// QuickDoubleDoubleSineError = 2⁻⁸⁰, keeps a factor of four to spare; in 64-bit units it is
// 2⁻¹⁶, and a result is accepted more than 2⁻¹⁴ of a unit from a midpoint.
//
// Rounding. y = hi + lo lies in a binade [2^B, 2^(B+1)) whose 64-bit unit is 2^(B − 63); the
// error bound is then below 2⁻⁹⁸ · 2^(B+1) = 2⁻³⁴ units. y is split exactly into its integer
// significand M and a fraction f ∈ [0, 1) of a unit. The exact sine rounds like y when no
// midpoint lies within the error of y, i.e. when |f − ½| exceeds 2⁻³⁴ (a neighbouring binade's
// midpoints lie a quarter unit or more beyond its boundary). Accepted is |f − ½| > 2⁻³², which
// also leaves the sine more than 2⁻³⁴ units from any midpoint, far beyond the binary128
// evaluation's error (2⁻⁴⁸ units, soft_extended_math.cpp): there, too, the result is the
// correctly rounded one, so Sin gives the same bits with or without this path.
namespace {

// The arguments covered, |x| = m · 2^scale with m's top bit at 2⁶³: from 2⁻⁴⁰⁰ (below, the
// squares of the double-double parts could leave the normal range) to 2¹⁴ (beyond, the
// multiples k·Ci would need more than 53 bits; the core's phases stay below 12000 rad).
constexpr int LeastScale = -400 - 63;
constexpr int GreatestScale = 13 - 63;
// Reduced arguments below this are too close to a multiple of π/2 for the reduction's
// absolute error to stay small relative to them.
constexpr double SmallestReduced = 0x1p-30;
// Distance from a midpoint, in 64-bit units, below which the rounding is left to the fallback.
constexpr double UndecidedMargin = 0x1p-32;
constexpr double QuickUndecidedMargin = 0x1p-14;

constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double C1 = 0x1.921fb54444000p+0;
constexpr double C2 = -0x1.2e7b967670000p-40;
constexpr double C3 = -0x1.9d747f23e0000p-79;
constexpr double C4 = -0x1.976b7ed8f8000p-118;
// Adding and subtracting 1.5 · 2⁵² rounds a double below 2⁵¹ in magnitude to an integer.
constexpr double RoundingShift = 0x1.8p52;

#if FLT_EVAL_METHOD == 0
constexpr bool ExactDoubles = true;
#else
constexpr bool ExactDoubles = false; // doubles evaluated wider (x87): the sums below are not exact
#endif

DoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    return {s, SumError(a, b, s)};
}
DoubleDouble FastTwoSum(double a, double b) { // |a| ≥ |b| or a = 0
    const double s = a + b;
    return {s, FastSumError(a, b, s)};
}
DoubleDouble TwoProduct(double a, double b) {
    const double p = a * b;
    return {p, ProductError(a, b, p)};
}
DoubleDouble Multiply(DoubleDouble x, DoubleDouble y) {
    const auto [ch, cl1] = TwoProduct(x.hi, y.hi);
    const double cl3 = cl1 + (x.hi * y.lo + x.lo * y.hi);
    return FastTwoSum(ch, cl3);
}
DoubleDouble Add(DoubleDouble x, DoubleDouble y) {
    const auto [sh, sl] = TwoSum(x.hi, y.hi);
    const auto [th, tl] = TwoSum(x.lo, y.lo);
    const auto [vh, vl] = FastTwoSum(sh, sl + th);
    return FastTwoSum(vh, tl + vl);
}

// (−1)^j / (2j + 1)! and (−1)^j / (2j)!, rounded to double-double.
constexpr DoubleDouble SinCoefficients[] = {
    {0x1p+0, 0},
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {-0x1.ae7f3e733b81fp-41, -0x1.1d8656b0ee8cbp-97},
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {-0x1.2f49b46814157p-57, -0x1.2650f61dbdcb4p-112},
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {-0x1.761b41316381ap-75, 0x1.3423c7d91404fp-130},
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},
    {-0x1.d1ab1c2dccea3p-94, -0x1.054d0c78aea14p-149},
};
constexpr DoubleDouble CosCoefficients[] = {
    {0x1p+0, 0},
    {-0x1p-1, 0},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {-0x1.6827863b97d97p-53, -0x1.eec01221a8b0bp-107},
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {-0x1.0ce396db7f853p-70, 0x1.aebcdbd20331cp-124},
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},
    {-0x1.88e85fc6a4e5ap-89, 0x1.71c37ebd16540p-143},
    {0x1.0a18a2635085dp-98, 0x1.b9e2e28e1aa54p-153},
};

template <std::size_t Count> DoubleDouble Horner(const DoubleDouble (&c)[Count], DoubleDouble z) {
    DoubleDouble p = c[Count - 1];
    for (std::size_t i = Count - 1; i-- > 0;)
        p = Add(c[i], Multiply(z, p));
    return p;
}

// The quick evaluation's series: terms up to r²³ and r²², the first six of each (to r¹¹, r¹⁰)
// in double-double and the rest, below 2⁻³³ of the sum, by Horner's rule in double from z's
// high part.
constexpr std::size_t QuickDoubleDoubleTerms = 6;
constexpr std::size_t QuickLastTerm = 11;
template <std::size_t Count> DoubleDouble QuickHorner(const DoubleDouble (&c)[Count], DoubleDouble z) {
    double tail = c[QuickLastTerm].hi;
    for (std::size_t i = QuickLastTerm; i-- > QuickDoubleDoubleTerms;)
        tail = c[i].hi + z.hi * tail;
    DoubleDouble p = Add(c[QuickDoubleDoubleTerms - 1], Multiply(z, {tail, 0}));
    for (std::size_t i = QuickDoubleDoubleTerms - 1; i-- > 0;)
        p = Add(c[i], Multiply(z, p));
    return p;
}

// 2^e for the normal doubles' exponents.
double PowerOfTwo(int e) {
    return BitCast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// hi + lo (normalised, hi > 0) rounded to 64 bits when the error bound settles it.
std::optional<SoftExtended> Rounded(bool negative, DoubleDouble y, double margin) {
    const int binade = static_cast<int>(BitCast<std::uint64_t>(y.hi) >> 52) - 1023;
    const double toUnits = PowerOfTwo(63 - binade);
    // hi in units is an integer in [2⁶³, 2⁶⁴) (exact, a multiple of 2¹¹); lo in units lies within
    // ±2¹⁰ and splits exactly into an integer and a fraction.
    const double low = y.lo * toUnits;
    const double whole = std::floor(low);
    double fraction = low - whole;
    const auto integer = static_cast<std::int64_t>(whole); // added modulo 2⁶⁴, negative too
    std::uint64_t m = static_cast<std::uint64_t>(y.hi * toUnits) + static_cast<std::uint64_t>(integer);
    int unit = binade - 63;
    if (m < SoftExtended::Lead) { // hi = 2^B and lo < 0: y lies in the binade below
        const bool upper = fraction >= 0.5;
        m = 2 * m + (upper ? 1 : 0);
        fraction = 2 * fraction - (upper ? 1 : 0);
        --unit;
    }
    if (std::fabs(fraction - 0.5) <= margin)
        return std::nullopt;
    return SoftExtended::Pack(negative, unit, SoftExtended::Wide(m) + (fraction > 0.5 ? 1 : 0), false);
}

// sin x for x = xHi + xLo > 0 (exact; xLo a multiple of x's 64-bit unit, |xLo| ≤ ½ ulp(xHi) or cut
// from the same significand), 2⁻⁴⁰⁰ ≤ x < 2¹⁴; the full series or the quick one.
template <bool Quick> std::optional<DoubleDouble> SineOfParts(double xHi, double xLo) {
    if (!ExactDoubles)
        return std::nullopt;
    const double k = (xHi * TwoOverPi + RoundingShift) - RoundingShift;
    DoubleDouble r{};
    if (k == 0) {
        r = TwoSum(xHi, xLo);
    } else {
        const auto [s1, e1] = TwoSum(xHi - k * C1, -(k * C2));
        const auto [s2, e2] = TwoSum(s1, xLo);
        const auto [h, l] = TwoSum(s2, e1 + e2);
        const auto [h3, e3] = TwoSum(h, -(k * C3));
        r = TwoSum(h3, (l + e3) - k * C4);
        if (std::fabs(r.hi) < SmallestReduced)
            return std::nullopt;
    }

    const DoubleDouble z = Multiply(r, r);
    const int quadrant = static_cast<int>(static_cast<std::int64_t>(k) & 3);
    DoubleDouble y{};
    if constexpr (Quick)
        y = quadrant % 2 == 0 ? Multiply(r, QuickHorner(SinCoefficients, z))
                              : QuickHorner(CosCoefficients, z);
    else
        y = quadrant % 2 == 0 ? Multiply(r, Horner(SinCoefficients, z)) : Horner(CosCoefficients, z);
    return quadrant >= 2 ? DoubleDouble{-y.hi, -y.lo} : y;
}

// x's parts as above, from its significand; nothing outside the arguments covered.
std::optional<DoubleDouble> PartsOf(SoftExtended x) {
    if (x.biasedExponent() == 0 || !x.isFinite())
        return std::nullopt;
    // |x| = m · 2^scale, m normalised (a nonzero biased exponent means a leading 1).
    const int scale = x.biasedExponent() - SoftExtended::Shift;
    if (scale < LeastScale || scale > GreatestScale)
        return std::nullopt;
    const std::uint64_t m = x.significand();
    constexpr std::uint64_t LowBits = 0x7ff;
    const double factor = PowerOfTwo(scale);
    return DoubleDouble{static_cast<double>(m & ~LowBits) * factor,
                        static_cast<double>(m & LowBits) * factor};
}

// sin x for x = hi + lo of either sign, |hi| rounded from x (lo then at most half a unit of hi
// in either direction, still a multiple of x's last place, which is all the reduction needs).
template <bool Quick> std::optional<DoubleDouble> SignedSineOfParts(double hi, double lo) {
    if (!(std::fabs(hi) >= 0x1p-400 && std::fabs(hi) < 0x1p14))
        return std::nullopt;
    const bool negative = hi < 0;
    const auto y = negative ? SineOfParts<Quick>(-hi, -lo) : SineOfParts<Quick>(hi, lo);
    if (!y)
        return std::nullopt;
    return negative ? DoubleDouble{-y->hi, -y->lo} : y;
}

} // namespace

std::optional<DoubleDouble> DoubleDoubleSinValue(SoftExtended x) {
    const auto parts = PartsOf(x);
    if (!parts)
        return std::nullopt;
    const auto y = SineOfParts<false>(parts->hi, parts->lo);
    if (!y)
        return std::nullopt;
    return x.negative() ? DoubleDouble{-y->hi, -y->lo} : y;
}

std::optional<DoubleDouble> DoubleDoubleSinValue(double hi, double lo) {
    return SignedSineOfParts<false>(hi, lo);
}

std::optional<DoubleDouble> QuickDoubleDoubleSinValue(double hi, double lo) {
    return SignedSineOfParts<true>(hi, lo);
}

namespace {

template <bool Quick> std::optional<SoftExtended> RoundedSine(SoftExtended x, double margin) {
    const auto parts = PartsOf(x);
    if (!parts)
        return std::nullopt;
    const auto y = SineOfParts<Quick>(parts->hi, parts->lo);
    if (!y)
        return std::nullopt;
    // sin x = ±y, y the sine of |x|, of either sign.
    return y->hi < 0 ? Rounded(!x.negative(), {-y->hi, -y->lo}, margin) : Rounded(x.negative(), *y, margin);
}

} // namespace

std::optional<SoftExtended> QuickDoubleDoubleSin(SoftExtended x) {
    return RoundedSine<true>(x, QuickUndecidedMargin);
}

std::optional<SoftExtended> DoubleDoubleSin(SoftExtended x) {
    // The quick series first; where its wider bound leaves the rounding open, the full one.
    if (const auto quick = QuickDoubleDoubleSin(x))
        return quick;
    return RoundedSine<false>(x, UndecidedMargin);
}
