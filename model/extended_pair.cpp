#include "model/extended_pair.h"

#include "model/exact_double.h"

#include <cmath>
#include <cstdint>
#include <cstring>

// Why the products are exact. Write a = ah + al, b = bh + bl (the pairs), u = 2⁻⁵³, so that
// |al| ≤ u·|ah| and |bl| ≤ u·|bh|.
//
// 1. p = ah·bh rounded, and e = ah·bh − p exactly by Dekker's product (Veltkamp's split halves
//    multiply without rounding; WebAssembly has no fused multiply-add to do it in one step).
// 2. The cross terms ah·bl and al·bh are at most u·|ah·bh| each, al·bl at most u²·|ah·bh|, and
//    |e| ≤ u·|p|. Summing them (three products, three additions, each rounded by at most u of
//    its result, every partial sum below 3.01u·|p|) errs by less than 2.6·2⁻¹⁰⁴·|p|. Their sum t
//    is below 3.01u·|p|, so h + l = p + t exactly with h = p + t rounded (Dekker's fast sum).
//    Hence the exact product X satisfies |X − (h + l)| ≤ 2⁻¹⁰²·|p| ≤ 2⁻¹⁰¹·|h|.
//    With an integer factor n < 2²⁰ (and bl = 0) nothing is lost at all: n·al is exact (al has
//    at most 11 significant bits), and the one addition e + n·al keeps its rounding error r
//    exactly (Knuth's two-sum), so X = h + l + r with r known, |r| ≤ 2⁻¹⁰⁵·|h|.
// 3. Rounding X to 64 bits. Let 2ᴱ ≤ |h| < 2ᴱ⁺¹; the extended values there are the multiples
//    of w = 2ᴱ⁻⁶³, and h, a multiple of 2ᴱ⁻⁵², is an even one. Where |h| = 2ᴱ exactly and l
//    points towards zero, X lies in the binade below and w = 2ᴱ⁻⁶⁴ (h is still an even multiple;
//    if X should in fact lie at or above h, it is within the error of h and rounds to h on
//    either grid). So the extended product is h + q·w, with q the integer nearest to
//    (X − h)/w, halves to even as the parity of q is that of the significand. l/w is exact
//    (a power-of-two scale) and within 2⁻¹⁰¹·2ᴱ⁺¹/2ᴱ⁻⁶⁴ = 2⁻³⁵ of (X − h)/w; if it lies
//    farther than 2⁻³⁴ from a half, its nearest integer is q. Nearer a half the general product
//    gives up (about one product in 2³³); the integer one decides with r: the distance of
//    l/w from the half and r/w are exact doubles, and comparing them is exact, ties included.
// 4. hi = h + q·w rounded to double is what the conversion of the extended value gives
//    (one correct rounding of the same number), and lo = the exact remainder (fast sum again,
//    |q·w| ≤ |h|).
namespace {

constexpr double TieGuard = 0x1p-34;
// Factors between 2⁻⁴⁵⁰ and 2⁴⁵⁰: no product or split overflows, no error term underflows (the
// smallest, al·bl, stays above 2⁻¹⁰⁰⁷), and w and 1/w are normal doubles.
constexpr double MinFactor = 0x1p-450;
constexpr double MaxFactor = 0x1p450;
constexpr double MaxInteger = 0x1p20;
constexpr int ExtendedExtraBits = 63; // significand bits beyond the leading one
constexpr int ExponentBias = 1023;
constexpr std::uint64_t MantissaMask = (std::uint64_t(1) << 52) - 1;

bool InRange(double x) {
    return std::fabs(x) >= MinFactor && std::fabs(x) <= MaxFactor;
}

// The bits of a double and back (the page's C++ library has no std::bit_cast yet).
std::uint64_t BitsOf(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double PowerOfTwo(int exponentField) {
    const auto bits = static_cast<std::uint64_t>(exponentField) << 52;
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The extended rounding of X = h + l + rest (step 3); rest is exact when restKnown, else X is
// only known within guard/2 units of h + l and rest is 0.
std::optional<ExtendedPair> Rounded(double h, double l, double rest, bool restKnown,
                                    double guard = TieGuard) {
    const std::uint64_t bits = BitsOf(h);
    int field = static_cast<int>((bits >> 52) & 0x7FF);
    if ((bits & MantissaMask) == 0 && l != 0 && (l < 0) != (h < 0))
        --field;
    const int unitField = field - ExtendedExtraBits;
    const double toUnits = PowerOfTwo(2 * ExponentBias - unitField);
    const double scaled = l * toUnits;
    double q = std::nearbyint(scaled);
    const double d = scaled - q;
    if (0.5 - std::fabs(d) <= guard) {
        if (!restKnown)
            return std::nullopt;
        const double side = d < 0 ? -1.0 : 1.0;
        const double shortOfHalf = 0.5 - std::fabs(d); // exact, ≥ 0
        const double beyond = side * rest * toUnits;   // exact
        if (beyond > shortOfHalf || (beyond == shortOfHalf && std::fmod(q, 2) != 0))
            q += side;
    }
    const double lo = q * PowerOfTwo(unitField);
    const double hi = h + lo;
    return ExtendedPair{hi, lo - (hi - h)};
}

} // namespace

std::optional<ExtendedPair> NearestExtended(double h, double l, double relativeError) {
    // In units of the binade below |h| (the finer grid), the error is at most relativeError·2⁶⁵.
    return Rounded(h, l, 0, false, relativeError * 0x1p65);
}

ExtendedPair SplitExtended(Extended x) {
    const auto hi = static_cast<double>(x);
    return {hi, static_cast<double>(x - static_cast<Extended>(hi))};
}

std::optional<ExtendedPair> ExtendedProduct(ExtendedPair a, ExtendedPair b) {
    if (!InRange(a.hi) || !InRange(b.hi))
        return std::nullopt;
    const double p = a.hi * b.hi;
    const double e = ProductError(a.hi, b.hi, p);
    const double t = e + ((a.hi * b.lo + a.lo * b.hi) + a.lo * b.lo);
    const double h = p + t;
    return Rounded(h, t - (h - p), 0, false);
}

std::optional<ExtendedPair> ExtendedProduct(double n, ExtendedPair a) {
    if (!InRange(a.hi) || !(n >= 1 && n <= MaxInteger) || n != std::floor(n))
        return std::nullopt;
    const double p = n * a.hi;
    const double e = ProductError(n, a.hi, p);
    const double c = n * a.lo;
    const double t = e + c;
    const double tc = t - e;
    const double r = (e - (t - tc)) + (c - tc);
    const double h = p + t;
    return Rounded(h, t - (h - p), r, true);
}

// The quotient. q1 = nh/dh rounded; then n − q1·d = (nh − p1) − e1 + nl − p2 − e2 with
// q1·dh = p1 + e1 and q1·dl = p2 + e2 exactly (Dekker's products), and nh − p1 exact (p1 lies
// within a factor of two of nh). Each of the five terms is below 2.01u·|nh|, their sum R below
// 5.1u·|nh|, and forming it rounds four times by at most u of a partial sum: within 21u²·|nh|.
// q2 = R/dh rounded then differs from R/d by the rounding (u·|q2|), by dl (|R/d|·1.01u) and by R's
// error over d, so Q = n/d = q1 + q2 within 32u²·|Q| < 2⁻¹⁰¹·|Q|; h + l = q1 + q2 exactly.
std::optional<ExtendedPair> ExtendedQuotient(ExtendedPair n, ExtendedPair d) {
    if (!InRange(n.hi) || !InRange(d.hi))
        return std::nullopt;
    const double q1 = n.hi / d.hi;
    if (!InRange(q1))
        return std::nullopt;
    const double p1 = q1 * d.hi;
    const double e1 = ProductError(q1, d.hi, p1);
    const double p2 = q1 * d.lo;
    const double e2 = ProductError(q1, d.lo, p2);
    const double r = ((((n.hi - p1) - e1) + n.lo) - p2) - e2;
    const double q2 = r / d.hi;
    const double h = q1 + q2;
    return NearestExtended(h, q2 - (h - q1), 0x1p-100);
}

// The sum, without loss: s = ah + bh, t = e + (al + bl) and h = s + t with every rounding error
// kept (Knuth's two-sum), so a + b = h + l + rest exactly, rest the sum of the two small errors
// of t; where that sum is not itself exact (low parts far apart in size) it gives up. Exact
// halves are common here (369 − I falls on the grid of I's finer binade) and are rounded to even.
std::optional<ExtendedPair> ExtendedSum(ExtendedPair a, ExtendedPair b) {
    if (!InRange(a.hi) || !InRange(b.hi))
        return std::nullopt;
    const double s = a.hi + b.hi;
    const double e = SumError(a.hi, b.hi, s);
    const double lows = a.lo + b.lo;
    const double t = e + lows;
    const double h = s + t;
    const double r1 = SumError(a.lo, b.lo, lows), r2 = SumError(e, lows, t);
    const double rest = r1 + r2;
    if (!InRange(h) || SumError(r1, r2, rest) != 0)
        return std::nullopt;
    return Rounded(h, SumError(s, t, h), rest, true);
}
