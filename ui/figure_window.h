#pragma once

#include "session/figure.h"

#include <QImage>
#include <QWidget>
#include <functional>

// A panel of the session's (session/figures.h) in a tool window beside the main window, which
// stays usable: it paints the figure's drawings and hands pointer, keys and its closing back to
// the session. It knows nothing of what it shows.
class FigureWindow : public QWidget {
  public:
    FigureWindow(QWidget* parent, const char* name);

    // Shows the figure as the session computed it; only what changed is written.
    void showFigure(const Figure& figure);
    const Figure& figure() const { return figure_; }

    // Input on it, for the session; the window shows the session again after each.
    std::function<void(const FigureInput&)> input;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Figure figure_;
    bool closingBySession_ = false;
    friend class FigureWindows;
};

// A figure's picture as its window shows it, for the clipboard and a file.
QImage FigureImage(const Figure& figure);

// The figures open now, each in its own window, created when the session opens one and closed
// when it closes it.
class FigureWindows {
  public:
    FigureWindows(QWidget* owner, std::function<void(FigureKind, const FigureInput&)> input)
        : owner_(owner), input_(std::move(input)) {}
    void show(const std::vector<Figure>& open);
    FigureWindow* window(FigureKind kind) const;

  private:
    QWidget* owner_;
    std::function<void(FigureKind, const FigureInput&)> input_;
    std::vector<std::pair<FigureKind, FigureWindow*>> windows_;
};
