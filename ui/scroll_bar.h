#pragma once

#include <QScrollBar>

// A horizontal parameter scroll bar that reports the end of every scroll action.
//
// The handlers recompute the curve on every position change but paint or recompute the
// strip only once the user has finished: after releasing the thumb, after each click on an
// arrow or the track (even at a limit, where nothing moved), and after each key press. The
// stock QScrollBar reports none of that except the thumb release, so this class takes the
// end from the mouse release and from the key event itself.
//
// Each scroll action is reported in this order: scroll(code) first, then valueChanged() if
// the position moved, and last scroll(EndScroll), which never moves the position.
//
// The keys are those of a classic desktop scroll bar and are handled here because QScrollBar
// mirrors Left/Right on horizontal bars: Right and Down +1, Left and Up −1, Page Down and
// Page Up ± the large change, Home the minimum, End the maximum. The bar takes the keyboard
// focus on click and on Tab.
class ScrollBar : public QScrollBar {
    Q_OBJECT
  public:
    enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, Track, Top, Bottom, EndScroll };
    Q_ENUM(ScrollCode)

    // A bar with small change 1, the given large change, and no page size of its own (the
    // thumb keeps the style's minimum length).
    ScrollBar(QWidget* parent, const char* name, QRect geometry, int minimum, int maximum, int position,
              int largeChange);

  signals:
    void scroll(ScrollBar::ScrollCode code);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void reportAction(int action);

    bool mouseAction_ = false; // a press on the bar started a scroll action not yet ended
};
