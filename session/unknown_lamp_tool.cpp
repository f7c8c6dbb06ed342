/*
 * Passes a revealed lamp, the line table and the measured rows to RevealLamp; otherwise returns
 * nothing.
 */
#include "session/unknown_lamp_tool.h"

#include "session/session.h"

std::optional<Revelation> UnknownLampTool::revelation() const {
    if (!lamp_ || !lamp_->revealed)
        return std::nullopt;
    const Session& s = session_;
    return RevealLamp(lamp_->lamp, s.Lines, s.lab_.measuring.rows(), s.separator_, s.translate);
}
