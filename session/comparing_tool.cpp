/*
 * Passes the session's scroll positions, light source and lines, with λ₂ where set, to the
 * resolving power calculation and words its result, empty without one.
 */
#include "session/comparing_tool.h"

#include "session/session.h"

std::optional<ResolvingPower> ComparingTool::resolvingPowerAt(int column) const {
    std::optional<Extended> second;
    // Whole nanometres become metres: 589 gives 589e-9.
    if (secondWavelength_)
        second = *secondWavelength_ * 1e-9_ext;
    return ResolvingPowerAt(session_.controls_.positions, session_.controls_.source, session_.Lines, second,
                            column);
}

std::string ComparingTool::resolvingPowerText(int column) const {
    const std::optional<ResolvingPower> r = resolvingPowerAt(column);
    return r ? ResolvingPowerText(*r, session_.separator_, session_.translate) : std::string();
}
