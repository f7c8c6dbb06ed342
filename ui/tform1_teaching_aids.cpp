// What the window offers beyond the classic controls: the order marks over the plot, saving
// the picture, the keyboard shortcuts, and a lesson's start setting from the command line.
// None of it changes the window until it is asked for.
#include "ui/drawing_painter.h"
#include "ui/picture_file.h"
#include "ui/plot_area.h"
#include "ui/strip_area.h"
#include "ui/tform1.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QShortcut>
#include <QStandardPaths>

void TForm1::buildTeachingAids() {
    // Over the picture of the plot area, under the pointer's layer and the summary box.
    plotOverlay_ = new DrawingOverlay(PaintBox1->parentWidget(), PaintBox1->geometry());
    plotOverlay_->setAccessibleName(tr("Markierungen und Vergleichskurven"));
    plotOverlay_->stackUnder(Image1);
    stripOverlay_ = new DrawingOverlay(PaintBox2->parentWidget(), PaintBox2->geometry());

    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        QMenu menu(this);
        QAction* save = menu.addAction(tr("Bild speichern…"), this, &TForm1::savePicture);
        save->setShortcut(QKeySequence::Save);
        QAction* orders = menu.addAction(tr("Ordnungen anzeigen"), this, &TForm1::toggleOrders);
        orders->setCheckable(true);
        orders->setChecked(session_.ordersShown());
        orders->setShortcut(Qt::Key_O);
        QAction* measuring = menu.addAction(tr("Messen"), this, &TForm1::toggleMeasuring);
        measuring->setCheckable(true);
        measuring->setChecked(session_.measuring());
        measuring->setShortcut(Qt::Key_M);
        menu.addAction(tr("Unbekannte Lampe"), this, &TForm1::chooseUnknownLamp);
        menu.addAction(tr("Auflösen"), this, &TForm1::revealLamp)->setEnabled(session_.lampNameHidden());
        const auto check = [&menu](QAction* a, bool checked, QKeySequence key) {
            a->setCheckable(true);
            a->setChecked(checked);
            a->setShortcut(key);
        };
        check(menu.addAction(tr("Kurve festhalten"), this, &TForm1::togglePin), session_.curvesPinned(),
              Qt::Key_F);
        QAction* second = menu.addAction(tr("zweite Wellenlänge"), this, &TForm1::toggleSecondWavelength);
        check(second, session_.secondWavelengthNm().has_value(), Qt::Key_W);
        second->setEnabled(session_.selectedSource() == LightSource::Monochromatic);
        check(menu.addAction(tr("Auflösungsvermögen"), this, &TForm1::toggleResolving),
              session_.resolvingShown(), Qt::Key_R);
        check(menu.addAction(tr("Beamerdarstellung"), this, &TForm1::toggleProjector),
              session_.projectorShown(), QKeySequence());
        menu.addAction(tr("Daten speichern (CSV)"), this, &TForm1::saveData);
        menu.exec(Image1->mapToGlobal(at));
    });
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &TForm1::savePicture);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, &TForm1::Button3Click);
    connect(new QShortcut(Qt::Key_O, this), &QShortcut::activated, this, &TForm1::toggleOrders);

    saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (saveFolder_.isEmpty() || !QDir(saveFolder_).exists())
        saveFolder_ = QDir::homePath();
    AskSaveFileName = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, tr("Bild speichern"), proposed, tr("PNG-Bilder (*.png)"));
    };
}

void TForm1::toggleOrders() {
    session_.ordersToggled();
    showOverlay();
}

// The marks and curves follow the setting: called after every event.
void TForm1::showOverlay() {
    if (!plotOverlay_)
        return;
    Overlay overlay = session_.overlay();
    plotOverlay_->setDrawings(std::move(overlay.plot));
    stripOverlay_->setDrawings(std::move(overlay.strip));
}

void TForm1::savePicture() {
    QString path = AskSaveFileName(QDir(saveFolder_).filePath(QStringLiteral("gitter.png")));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    saveFolder_ = QFileInfo(path).absolutePath();
    if (const QString reason = WritePng(exportPicture(), path); !reason.isEmpty())
        ShowMessage(tr("Das Bild konnte nicht als „%1“ gespeichert werden: %2").arg(path, reason));
}
