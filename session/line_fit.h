#pragma once

#include "session/measurement.h"

#include <optional>
#include <vector>

// The straight line of the grating equation: sin θ_k = k · λ / g is a line through the origin
// in k, so a least-squares line through the origin over all orders measured gives λ (or, with λ
// known, g) with an error from how far the points scatter about it, where the mean of the rows'
// λ weighs every order alike.

struct FitPoint {
    double x, y;
};

// y = slope · x by least squares through the origin: slope = Σ x·y / Σ x², and its standard
// error from the residuals, sqrt(Σ (y − slope·x)² / ((n − 1) Σ x²)), which needs two points.
struct OriginLine {
    int points;
    double slope;
    std::optional<double> slopeError;
};
std::optional<OriginLine> FitThroughOrigin(const std::vector<FitPoint>& points);

// The rows as points (k, sin θ̄): each row's mean angle of the sides measured, the table's own
// sin θ column, in which a grating turned slightly off the beam cancels to first order.
std::vector<FitPoint> SineAgainstOrder(const std::vector<MeasurementRow>& rows);

// λ from the protocol's line. Rows at one grating constant: the slope m of sin θ against k,
// λ = g · m and its error g · s_m. Rows at several: sin θ against k / g, whose slope is λ itself,
// so that every row counts in one line (for one g the very same λ and error).
struct WavelengthFit {
    int points;
    int gratings;                          // grating constants among the rows
    std::optional<OriginLine> sineOnOrder; // the line m · k; at one grating constant only
    double wavelengthNm;
    std::optional<double> wavelengthErrorNm;
};
// Nothing without rows.
std::optional<WavelengthFit> FitWavelength(const std::vector<MeasurementRow>& rows);

// g from the same line where λ is known (the unknown grating): g = λ / m from the slope of sin θ
// against k, with the error g · s_m / m. Nothing where the rows are not at one grating constant
// or not all in the light of one wavelength.
struct GratingFit {
    double micrometres;
    std::optional<double> errorMicrometres;
};
std::optional<GratingFit> GratingFromFit(const WavelengthFit& fit, const std::vector<MeasurementRow>& rows);
