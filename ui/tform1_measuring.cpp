// The grating lab in the window: measuring the principal maxima into "Messprotokoll", and the
// unknown lamp. None of it changes the window until it is asked for.
#include "ui/accessible_nodes.h"
#include "ui/measurement_window.h"
#include "ui/plot_area.h"
#include "ui/tform1.h"

#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>

void TForm1::buildMeasuring() {
    measurementWindow_ = new MeasurementWindow(this);
    measurementWindow_->rowDeleted = [this](int row) {
        session_.measurementDeleted(row);
        showMeasurements();
    };
    measurementWindow_->cleared = [this] {
        session_.measurementsCleared();
        showMeasurements();
    };
    measurementWindow_->revealed = [this] { revealLamp(); };
    measurementWindow_->secondWavelengthSet = [this](std::optional<int> nanometres) {
        session_.secondWavelengthChanged(nanometres);
        showSession();
    };
    connect(new QShortcut(Qt::Key_M, this), &QShortcut::activated, this, &TForm1::toggleMeasuring);
    NewSeed = [] { return FreshSeed(); };
}

void TForm1::toggleMeasuring() {
    session_.measuringToggled();
    measurementWindow_->setVisible(session_.measuring());
    showMeasurements();
    Notice1->announce(session_.measuring() ? tr("Messen ein") : tr("Messen aus"));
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

void TForm1::chooseUnknownLamp() {
    session_.unknownLampChosen(NewSeed());
    showSession();
    Notice1->announce(tr("Unbekannte Lampe gewählt"));
}

void TForm1::revealLamp() {
    if (!session_.lampNameHidden())
        return;
    session_.unknownLampRevealed();
    showSession();
    measurementWindow_->show();
    showMeasurements();
    Notice1->announce(QString::fromStdString(session_.revelation()->announcement));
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
        measurementWindow_->showTable(session_.measurementTable(), session_.lampNameHidden(),
                                      session_.revelation());
        measurementWindow_->showSecondWavelength(session_.secondWavelengthNm(),
                                                 session_.selectedSource() == LightSource::Monochromatic);
    }
}
