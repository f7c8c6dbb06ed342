#pragma once

#include "session/unknown_grating.h"

#include <optional>

class Session;

// The unknown grating (Command::UnknownGrating, Session::unknownGratingChosen): a grating chosen
// by a seed whose g every text, the g bar and its readout hide until Command::Reveal; the
// measurement table meanwhile solves for g from the known λ.
class UnknownGratingTool {
  public:
    explicit UnknownGratingTool(const Session& session) : session_(session) {}
    const std::optional<UnknownGrating>& grating() const { return grating_; }
    bool gratingHidden() const { return grating_ && !grating_->revealed; }
    // What the revelation tells, once revealed.
    std::optional<Revelation> revelation() const;

  private:
    friend class Session;
    const Session& session_;
    std::optional<UnknownGrating> grating_;
};
