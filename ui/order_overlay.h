#pragma once

#include "session/diffraction_orders.h"

#include <QWidget>
#include <vector>

// A layer over the plot area with the marks of the diffraction orders: a thin dashed line from
// the top of the plot to the zero line at each order's column, labelled with k. It draws over
// the picture on screen and never into it; it lets the pointer through to the plot below.
class OrderOverlay : public QWidget {
  public:
    OrderOverlay(QWidget* parent, QRect geometry);

    void setMarks(std::vector<OrderMarkDrawing> marks);
    const std::vector<OrderMarkDrawing>& marks() const { return marks_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<OrderMarkDrawing> marks_;
};
