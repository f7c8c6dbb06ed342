#pragma once

#include "session/measurement.h"
#include "session/unknown_lamp.h"

#include <QWidget>
#include <functional>
#include <optional>

class FigureView;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Messprotokoll": the measurement table in a tool window beside the main window, which stays
// usable (non-modal). A real table for a screen reader, with its column headings; the mean λ
// with its spread under it, from two rows on λ from the straight line sin θ against k and its
// small plot; rows deleted with "Zeile löschen" or the Delete key, all with
// "Alle löschen". While the unknown lamp is hidden it offers to reveal it, after which it lists
// the lamp's lines beside the measured λ.
class MeasurementWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MeasurementWindow(QWidget* parent);

    // Shows the table as the session holds it; only what changed is written.
    void showTable(const MeasurementTable& table, bool lampHidden,
                   const std::optional<Revelation>& revelation);
    // The second wavelength λ₂ beside the table, where a measured λ is at hand to type in; it
    // belongs to monochromatic light only.
    void showSecondWavelength(std::optional<int> nanometres, bool monochromatic);

    QTableWidget* table() const { return table_; }
    QLabel* summary() const { return summary_; }
    QLabel* fitSummary() const { return fitSummary_; }
    FigureView* fitPlot() const { return fitPlot_; }
    QLabel* revelation() const { return revelation_; }
    QPushButton* revealButton() const { return reveal_; }
    QSpinBox* secondWavelength() const { return second_; }

    // What the user asked for, handed to the session by the main window.
    std::function<void(int row)> rowDeleted;
    std::function<void()> cleared;
    std::function<void()> revealed;
    std::function<void(std::optional<int> nanometres)> secondWavelengthSet;

  protected:
    void keyPressEvent(class QKeyEvent* event) override;

  private:
    void deleteSelectedRow();

    QTableWidget* table_;
    QLabel* summary_;
    QLabel* fitSummary_;
    FigureView* fitPlot_;
    QLabel* revelation_;
    QPushButton* delete_;
    QPushButton* clear_;
    QPushButton* reveal_;
    QSpinBox* second_;
};
