#pragma once

#include <QProgressBar>

// The progress bar of the white-light strip. It paints the position it is shown (every
// sample angle, while the computation blocks the window) but tells a screen reader its value
// only a few times a second: a thousand value changes in a second would bury every other
// announcement in the reader's queue.
class ProgressBar : public QProgressBar {
  public:
    explicit ProgressBar(QWidget* parent);

    // The position drawn; the value a reader gets follows it at most every ReportInterval ms,
    // and at once when it reaches either end.
    void setShownValue(int position);
    int shownValue() const { return shown_; }
    static constexpr int ReportInterval = 100;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int shown_ = 0;
    qint64 reported_ = -1; // msecs since the epoch of the last reported value
};
