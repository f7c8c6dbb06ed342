#pragma once
// A session of its own for what the window is expected to show: the plot picture drawn over
// the background and the strip colours, for the expected controls. Results are kept, so a
// state seen before costs nothing the second time (the white-light strip is the slow one).
#include "model/screen_colors.h"
#include "tests/ui/expected_window.h"

#include <QImage>
#include <map>
#include <tuple>

class CoreReference {
  public:
    const QImage& Plot(const ExpectedWindow& w);
    const ScreenColors& Strip(const ExpectedWindow& w);
    int whiteStripsComputed() const { return whiteStrips_; }

  private:
    // source, g, b, λ, N, overlay, variant; fields a source does not depend on are zero.
    using PlotKey = std::tuple<int, int, int, int, int, bool, int>;
    // source, g, b, λ, N; λ is zero except for monochromatic light.
    using StripKey = std::tuple<int, int, int, int, int>;

    PlotKey plotKey_{-1, 0, 0, 0, 0, false, 0};
    QImage plot_;
    std::map<StripKey, ScreenColors> strips_;
    int whiteStrips_ = 0;
};
