#pragma once

#include "session/curve_reading.h"

// The phasor diagram's panel (Command::Phasors): open or closed, and whether each slit is drawn
// as its arc of elementary waves or as its chord. It follows the plot column last under the
// pointer or the keyboard reading.
class PhasorTool {
  public:
    bool open() const { return open_; }
    bool arcs() const { return arcs_; }
    int column() const { return column_; }

  private:
    friend struct CommandRules;
    friend struct FigureRules;
    friend class Session;
    bool open_ = false;
    int column_ = CenterReadingColumn;
    bool arcs_ = false;
};
