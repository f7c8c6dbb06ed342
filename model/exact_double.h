#pragma once

// The error-free transformations of double arithmetic, for the fast paths that must know a
// result to the last bit: the rounding error of a sum or a product is itself a double and can be
// formed exactly with plain operations (no fused multiply-add, which WebAssembly lacks). They
// need doubles evaluated without excess precision and without contraction into fused operations.

// a·b − p for p = a·b rounded, exactly (Dekker's product): Veltkamp's split cuts each factor into
// halves of 26 and 27 bits whose products are exact.
inline double ProductError(double a, double b, double p) {
    constexpr double Veltkamp = 0x1p27 + 1;
    const double ca = Veltkamp * a, cb = Veltkamp * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return ((ah * bh - p) + ah * bl + al * bh) + al * bl;
}

// a + b − s for s = a + b rounded, exactly (Knuth's two-sum, any order of magnitudes).
inline double SumError(double a, double b, double s) {
    const double bb = s - a;
    return (a - (s - bb)) + (b - bb);
}

// The same when |a| ≥ |b| or a = 0 (Dekker's fast two-sum).
inline double FastSumError(double a, double b, double s) {
    return b - (s - a);
}
