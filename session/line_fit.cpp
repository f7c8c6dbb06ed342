/*
 * Fits lines through the origin by least squares and reads a physical quantity off the slope.
 * FitWavelength goes from measured rows to λ; GratingFromFit takes that fit and, with λ known from
 * the rows, solves for the grating constant instead. Results and errors that cannot be had are
 * empty optionals.
 */
#include "session/line_fit.h"

#include <algorithm>
#include <cmath>

std::optional<OriginLine> FitThroughOrigin(const std::vector<FitPoint>& points) {
    double xy = 0, xx = 0;
    for (const FitPoint& p : points) {
        xy += p.x * p.y;
        xx += p.x * p.x;
    }
    // No points, or x zero in all of them: the slope is undetermined.
    if (xx == 0)
        return std::nullopt;
    const int n = static_cast<int>(points.size());
    // The points (1, 0.2) and (2, 0.42) give 1.04 / 5 = 0.208.
    OriginLine line{n, xy / xx, std::nullopt};
    if (n >= 2) {
        double squares = 0;
        for (const FitPoint& p : points)
            squares += (p.y - line.slope * p.x) * (p.y - line.slope * p.x);
        // One fitted parameter leaves n - 1 degrees of freedom. The same two points miss by -0.008
        // and 0.004, so the error is sqrt(0.00008 / 5) = 0.004.
        line.slopeError = std::sqrt(squares / ((n - 1) * xx));
    }
    return line;
}

std::vector<FitPoint> SineAgainstOrder(const std::vector<MeasurementRow>& rows) {
    std::vector<FitPoint> points;
    for (const MeasurementRow& r : rows)
        points.push_back({static_cast<double>(r.order), r.sine});
    return points;
}

std::optional<WavelengthFit> FitWavelength(const std::vector<MeasurementRow>& rows) {
    if (rows.empty())
        return std::nullopt;
    std::vector<int> gratings;
    for (const MeasurementRow& r : rows)
        if (std::find(gratings.begin(), gratings.end(), r.gratingPosition) == gratings.end())
            gratings.push_back(r.gratingPosition);
    WavelengthFit fit{static_cast<int>(rows.size()), static_cast<int>(gratings.size()), std::nullopt, 0,
                      std::nullopt};
    if (gratings.size() == 1) {
        fit.sineOnOrder = FitThroughOrigin(SineAgainstOrder(rows));
        const double g = rows.front().gratingMicrometres * 1000;
        // With g = 3000 nm, a slope of 0.208 ± 0.004 becomes 624 ± 12 nm.
        fit.wavelengthNm = g * fit.sineOnOrder->slope;
        if (fit.sineOnOrder->slopeError)
            fit.wavelengthErrorNm = g * *fit.sineOnOrder->slopeError;
        return fit;
    }
    // Dividing each order by its own g in nm brings all gratings onto one line whose slope is λ
    // itself.
    std::vector<FitPoint> points;
    for (const MeasurementRow& r : rows)
        points.push_back({r.order / (r.gratingMicrometres * 1000), r.sine});
    const std::optional<OriginLine> line = FitThroughOrigin(points);
    fit.wavelengthNm = line->slope;
    fit.wavelengthErrorNm = line->slopeError;
    return fit;
}

std::optional<GratingFit> GratingFromFit(const WavelengthFit& fit, const std::vector<MeasurementRow>& rows) {
    if (!fit.sineOnOrder || rows.empty() || fit.sineOnOrder->slope <= 0)
        return std::nullopt;
    // One slope can stand for one wavelength only, so rows of differing wavelengths give no
    // result.
    const double lambda = rows.front().curveWavelength;
    for (const MeasurementRow& r : rows)
        if (r.curveWavelength != lambda)
            return std::nullopt;
    const OriginLine& m = *fit.sineOnOrder;
    // 1e6 turns metres into µm: 0.624 / 0.208 = 3 µm. The error keeps the slope's relative size,
    // here 3 · 0.004 / 0.208 = 0.058 µm.
    GratingFit g{lambda * 1e6 / m.slope, std::nullopt};
    if (m.slopeError)
        g.errorMicrometres = g.micrometres * *m.slopeError / m.slope;
    return g;
}
