#pragma once

#include "plot/plot_bitmap.h"
#include "session/resolving_power.h"
#include "session/second_wavelength.h"

#include <optional>
#include <string>

class Session;

// Comparing curves: the drawn curves pinned as a grey reference (Command::Pin), a second
// wavelength λ₂ beside λ for monochromatic light (its curve and the strip of both lines), and
// the resolving power beside the pointer readouts. None of it changes the picture.
class ComparingTool {
  public:
    explicit ComparingTool(const Session& session) : session_(session) {}
    bool curvesPinned() const { return !pinned_.empty(); }
    // λ₂ in whole nanometres, as set by Session::secondWavelengthChanged.
    std::optional<int> secondWavelengthNm() const { return secondWavelength_; }
    // The λ₂ curve as drawn last (monochromatic light with λ₂ only).
    const std::optional<SecondLine>& secondLine() const { return secondLine_; }
    // The resolving power beside the pointer readouts: switched on and off (Command::Resolving),
    // and always on while λ₂ is set.
    bool resolvingShown() const { return resolvingOn_ || secondWavelength_.has_value(); }
    // The resolving power at the order under plot column x and the Rayleigh verdict for the
    // pair there (see ResolvingPowerAt), and its text; nothing, or "", where there is no pair.
    std::optional<ResolvingPower> resolvingPowerAt(int column) const;
    std::string resolvingPowerText(int column) const;

  private:
    friend class Session;
    friend struct CommandRules;
    const Session& session_;
    CurveTrace pinned_;
    std::optional<int> secondWavelength_;
    std::optional<SecondLine> secondLine_;
    bool resolvingOn_ = false;
};
