#include "session/projector.h"

std::vector<CurvePolyline> ProjectorCurveDrawings(const CurveTrace& drawn) {
    std::vector<CurvePolyline> drawings;
    for (const TracedCurve& c : drawn) {
        const Rgb8 colour{static_cast<int>(c.colour & 0xFF), static_cast<int>(c.colour >> 8 & 0xFF),
                          static_cast<int>(c.colour >> 16 & 0xFF)};
        drawings.push_back(PolylineOf(c, colour, ProjectorCurveWidth));
    }
    return drawings;
}
