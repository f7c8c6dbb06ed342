#pragma once

#include "model/screen_colors.h"

#include <QImage>
#include <QWidget>

// The observation-screen strip. It keeps what was last painted on it and paintEvent only
// copies that, so the fringes survive a window-system repaint. Where nothing is painted the
// black panel beneath shows through: a cleared strip is that bare panel, with its light
// bevel edge in column 0 and black everywhere else.
class StripArea : public QWidget {
  public:
    StripArea(QWidget* parent, const char* name, QRect geometry);

    // Shows the bare panel at once: the strip no longer matches the parameters.
    void clear();
    // Paints ScreenColors entries 1…1000 as vertical lines over rows 1…86 of the strip, the
    // last row excluded, column i of the colours at strip column i, in the low 8 bits of each
    // component. Only columns up to the strip's width and rows up to its height land; row 0
    // and column 0 keep the panel.
    void paintColumns(const ScreenColors& colors);
    const QImage& picture() const { return picture_; }
    // Nothing painted since the last clear: the strip shows its black panel.
    bool blank() const { return blank_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_; // transparent where the panel shows through
    bool blank_ = true;
};
