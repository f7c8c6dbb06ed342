#pragma once

// The plot's column mapping as the tests compute it by hand, in double precision: the angle θ
// lies in column x = round(θ · 1351.35) + 500 (1351.35 columns per radian, the centre at 500).

#include <cmath>

// The column of the angle whose sine is given.
inline int ColumnOfSine(double sine) {
    return static_cast<int>(std::lround(std::asin(sine) * 1351.35)) + 500;
}

// The right-hand column of the k-th order maximum of wavelength λ (nm) behind the grating g (µm):
// sin θ = k · λ / g.
inline int PeakColumn(double gMicrometres, double lambdaNm, int k) {
    return ColumnOfSine(k * lambdaNm / (gMicrometres * 1000));
}

// Half a column of the angle grid, as an error of λ = g · sin θ / k at order k: the most by which a
// wavelength measured on the grid may miss.
inline double HalfColumnError(double gMicrometres, double lambdaNm, int k) {
    const double theta = std::asin(k * lambdaNm / (gMicrometres * 1000));
    return gMicrometres * 1000 * std::cos(theta) * (0.5 / 1351.35) / k;
}
