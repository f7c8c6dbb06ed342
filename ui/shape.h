#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a white outline: the wavelength colour swatch and the white
// separator lines of the control panel.
class Shape : public QWidget {
  public:
    Shape(QWidget* parent, const char* name, QRect geometry, QColor fill);

    void setBrushColor(QColor fill);
    QColor brushColor() const { return fill_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor fill_;
};
