#pragma once

#include "session/screen_measurement.h"

// The screen and its ruler ("Schirm", Command::Screen): a flat screen at distance e behind the
// grating, on which the pupil lays a ruler and reads s to 1 mm. Its panel is a figure
// (session/screen_figure.*); the readings go into their own log, which the Messprotokoll shows
// while the screen is open.
class ScreenTool {
  public:
    bool open() const { return open_; }
    int distanceCm() const { return distanceCm_; }
    const Ruler& ruler() const { return ruler_; }
    const ScreenMeasurementLog& log() const { return log_; }

  private:
    friend struct CommandRules;
    friend struct FigureRules;
    friend class MeasuringTool;
    friend struct ScreenRules;
    friend class Session;
    bool open_ = false;
    int distanceCm_ = DefaultScreenDistanceCm;
    Ruler ruler_;
    bool dragging_ = false;
    ScreenMeasurementLog log_;
};
