#pragma once

#include "session/measurement.h"

#include <QWidget>
#include <vector>

// A layer over the plot area with the marks of the measured maxima: a solid line at each
// measured column and a triangle pointing down onto it. Shown only while measuring is on; it
// draws over the picture on screen and never into it, and lets the pointer through.
class MeasurementOverlay : public QWidget {
  public:
    MeasurementOverlay(QWidget* parent, QRect geometry);

    void setMarks(std::vector<MeasurementMarkDrawing> marks);
    const std::vector<MeasurementMarkDrawing>& marks() const { return marks_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<MeasurementMarkDrawing> marks_;
};
