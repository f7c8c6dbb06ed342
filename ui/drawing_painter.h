#pragma once

#include "session/drawing.h"

#include <QWidget>
#include <vector>

class QPainter;

// Paints the session's drawings (session/drawing.h) in the order given, in the painter's
// coordinates, which are the area's pixels.
void PaintDrawings(QPainter& p, const std::vector<Drawing>& drawings);

// A layer over the plot or the strip with what the session draws there. It draws over the
// picture on screen and never into it (so the export has it exactly while it is shown), lets
// the pointer through to the area below, and is hidden while it has nothing.
class DrawingOverlay : public QWidget {
  public:
    DrawingOverlay(QWidget* parent, QRect geometry);

    void setDrawings(std::vector<Drawing> drawings);
    const std::vector<Drawing>& drawings() const { return drawings_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<Drawing> drawings_;
};
