#pragma once

#include <QImage>
#include <QWidget>

// The plot area on screen. It keeps the last picture presented to it (at first the bare
// background with the angle axis) and paintEvent only copies that picture, so the curves
// survive whenever the window system asks for a repaint: another window passing over the
// plot must not wipe the user's result.
class PlotArea : public QWidget {
  public:
    PlotArea(QWidget* parent, const char* name, QRect geometry, QImage initialPicture);

    // Keeps the picture and shows it at once, even while a computation blocks the event loop.
    void present(const QImage& picture);
    const QImage& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
};
