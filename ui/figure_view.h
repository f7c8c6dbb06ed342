#pragma once

#include "session/figure.h"

#include <QWidget>

// A figure of the session's shown inside another window (the straight line in the
// "Messprotokoll"): its drawings painted at its size, its title as the accessible name and its
// spoken text as the description. Hidden while the figure has nothing to draw.
class FigureView : public QWidget {
  public:
    explicit FigureView(QWidget* parent);

    // Only what changed is written; a new description is told to a screen reader.
    void showFigure(const Figure& figure);
    const Figure& figure() const { return figure_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Figure figure_;
};
