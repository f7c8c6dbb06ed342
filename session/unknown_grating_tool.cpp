/*
 * Passes a revealed grating's table entry and the measured rows to RevealGrating, and returns
 * nothing while no grating is chosen or revealed.
 */
#include "session/unknown_grating_tool.h"

#include "session/session.h"

std::optional<Revelation> UnknownGratingTool::revelation() const {
    if (!grating_ || !grating_->revealed)
        return std::nullopt;
    const Session& s = session_;
    return RevealGrating(UnknownGratings()[static_cast<std::size_t>(grating_->entry)],
                         s.lab_.measuring.rows(), s.separator_, s.translate);
}
