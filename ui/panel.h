#pragma once

#include <QColor>
#include <QWidget>

// A flat coloured container. The raised kind has the classic 1-pixel bevel, light on the top
// and left edge and shaded on the bottom and right; the strip area starts on the light left
// edge of its panel, so the bevel is part of what the strip shows in its column 0.
class Panel : public QWidget {
  public:
    enum class Border { Raised, Single, None };

    Panel(QWidget* parent, const char* name, QRect geometry, QColor colour, Border border = Border::Raised);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor colour_;
    Border border_;
};
