#pragma once

#include "session/measurement.h"

#include <optional>
#include <vector>

class Session;

// "Messen" (Command::Measuring): while on, a click on the plot records the nearest principal
// maximum (Session::measureAt) in the log, from which the grating constant is worked out. Its
// marks lie over the picture and never enter it.
class MeasuringTool {
  public:
    explicit MeasuringTool(const Session& session) : session_(session) {}
    bool on() const { return on_; }
    const std::vector<MeasurementRow>& rows() const { return log_.rows(); }
    std::optional<MeasurementSummary> summary() const { return log_.summary(); }
    // The log as the table shows it, in the user's separator and language.
    MeasurementTable table() const;

  private:
    friend class Session;
    friend struct CommandRules;
    const Session& session_;
    bool on_ = false;
    MeasurementLog log_;
};
