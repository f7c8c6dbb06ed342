#include "session/reference_curve.h"

#include "model/grid_samples.h"

CurvePolyline PolylineOf(const TracedCurve& curve, Rgb8 colour, double width) {
    CurvePolyline line{{}, colour, width};
    const auto& grid = GridSamples();
    line.points.reserve(grid.size());
    // The sample at column 0 starts the curve at the picture's edge, as the sweeps draw it.
    for (std::size_t j = 0; j < grid.size(); ++j)
        line.points.push_back({grid[j].column + 0.5, curve.row[j] + 0.5});
    return line;
}

std::vector<CurvePolyline> ReferenceCurveDrawings(const CurveTrace& pinned, double width) {
    std::vector<CurvePolyline> drawings;
    for (const TracedCurve& c : pinned)
        if (!c.singleSlit)
            drawings.push_back(PolylineOf(c, ReferenceGrey, width));
    return drawings;
}
