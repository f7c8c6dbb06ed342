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

    // While a child of the panel has the keyboard focus, the panel's top edge shows it in the
    // highlight colour. Only the edge above the child is drawn: a picture the panel holds, and
    // the strip's column 0 where the panel's left bevel shows through, keep every pixel.
    void setFocusFrame(bool shown);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor colour_;
    Border border_;
    bool focusFrame_ = false;
};
