#pragma once

#include "session/unknown_lamp.h"

#include <optional>

class Session;

// The unknown lamp (Command::UnknownLamp, Session::unknownLampChosen): a lamp chosen by a seed
// whose name every text hides until Command::Reveal; the revelation then sets the lines the
// pupil measured beside the lamp's own.
class UnknownLampTool {
  public:
    explicit UnknownLampTool(const Session& session) : session_(session) {}
    const std::optional<UnknownLamp>& lamp() const { return lamp_; }
    bool nameHidden() const { return lamp_ && !lamp_->revealed; }
    // What the revelation tells, once revealed.
    std::optional<Revelation> revelation() const;

  private:
    friend class Session;
    const Session& session_;
    std::optional<UnknownLamp> lamp_;
};
