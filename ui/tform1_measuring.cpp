// The grating lab in the window: the principal maxima measured into "Messprotokoll", and the
// unknown lamp's revelation beside them. None of it changes the window until it is asked for.
#include "ui/accessible_nodes.h"
#include "ui/measurement_window.h"
#include "ui/plot_area.h"
#include "ui/tform1.h"

#include <QRadioButton>
#include <QSignalBlocker>

void TForm1::buildMeasuring() {
    measurementWindow_ = new MeasurementWindow(this);
    measurementWindow_->rowDeleted = [this](int row) {
        session_.measurementsDeleted(row);
        showMeasurements();
    };
    measurementWindow_->cleared = [this] {
        session_.measurementsDeleted(std::nullopt);
        showMeasurements();
    };
    measurementWindow_->revealed = [this] { commandChosen(Command::Reveal); };
    measurementWindow_->secondWavelengthSet = [this](std::optional<int> nanometres) {
        session_.secondWavelengthChanged(nanometres);
        showSession();
    };
}

// A click, tap or Enter at plot column x: the nearest maximum is measured and spoken; the
// reading position moves onto it.
void TForm1::measureAt(int x) {
    const QString spoken = QString::fromStdString(session_.measureAt(x));
    if (spoken.isEmpty())
        return;
    showMeasurements();
    if (PaintBox1->hasFocus())
        PaintBox1->setAccessibleName(spoken);
    Notice1->announce(spoken);
}

// The unknown lamp's button stays unchecked: none of the sources tells its name. Clicking it
// (or any other) selects a known source again.
void TForm1::uncheckSources() {
    for (const SourceRole& role : LightSources())
        if (QRadioButton* b = sourceButton(role.source); b->isChecked()) {
            const QSignalBlocker quiet(b);
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
            selectedSourceTakesTab();
        }
}

void TForm1::showMeasurements() {
    showOverlay();
    if (!measurementWindow_->isHidden()) {
        measurementWindow_->showTable(session_.lab().measuring.table(), session_.lab().answerHidden(),
                                      session_.lab().revelation());
        measurementWindow_->showSecondWavelength(session_.lab().comparing.secondWavelengthNm(),
                                                 session_.commandState(Command::SecondWavelength).offered);
    }
}
