#pragma once

#include "session/strip_picture.h"

#include <QImage>
#include <QWidget>

// The observation-screen strip. It keeps what was last painted on it and paintEvent only
// copies that, so the fringes survive a window-system repaint. Where nothing is painted the
// black panel beneath shows through: a cleared strip is that bare panel, with its light
// bevel edge in column 0 and black everywhere else.
class StripArea : public QWidget {
  public:
    StripArea(QWidget* parent, const char* name, QRect geometry);

    // Shows the session's strip picture at once (strip_picture.h); a cleared strip (painted
    // false) is the bare panel.
    void showStrip(const StripPicture& picture, bool painted);
    const QImage& picture() const { return picture_; }
    // Nothing painted since the last clear: the strip shows its black panel.
    bool blank() const { return blank_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_; // transparent where the panel shows through
    bool blank_ = true;
};
