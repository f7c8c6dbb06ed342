#pragma once

#include <QProgressBar>

#include <functional>

// The progress bar of the white-light strip. It paints the position it is shown (every
// sample angle, while the computation blocks the window) but tells a screen reader its value
// only a few times a second: a thousand value changes in a second would bury every other
// announcement in the reader's queue.
class ProgressBar : public QProgressBar {
  public:
    explicit ProgressBar(QWidget* parent);

    // The position drawn; the value a reader gets follows it at most every ReportInterval ms,
    // and at once when it reaches either end. Each showing starts afresh: its first position is
    // reported at once, however soon after the end of the last one.
    void setShownValue(int position);
    int shownValue() const { return shown_; }
    static constexpr int ReportInterval = 100;

    // The clock the interval is measured on, in milliseconds (a monotonic one unless a test
    // sets its own).
    void setClock(std::function<qint64()> milliseconds) { clock_ = std::move(milliseconds); }

  protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent* event) override;

  private:
    int shown_ = 0;
    qint64 reported_ = -1; // clock time of the last reported value, -1 before the first
    std::function<qint64()> clock_;
};
