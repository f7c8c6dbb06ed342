#pragma once

#include "session/reference_curve.h"

#include <QString>
#include <QWidget>
#include <vector>

// A layer over the plot area for comparing: the pinned reference curves, the curve of the
// second wavelength, the projector's thick curves, and the resolving power at the pointer's
// order in a box at the top right. Like the order marks it draws over the picture on screen and
// never into it, and lets the pointer through to the plot below. Hidden while it has nothing.
class LabOverlay : public QWidget {
  public:
    LabOverlay(QWidget* parent, QRect geometry);

    void setContent(std::vector<CurvePolyline> curves, QString resolving, int fontPixels);
    const std::vector<CurvePolyline>& curves() const { return curves_; }
    const QString& resolvingText() const { return resolving_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<CurvePolyline> curves_;
    QString resolving_;
    int fontPixels_ = 0;
};

// The projector's wider black border around the strip, over its colours.
class StripFrame : public QWidget {
  public:
    StripFrame(QWidget* parent, QRect geometry, int width);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int width_;
};
