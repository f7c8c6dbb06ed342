// What the window offers beyond the classic controls: the order marks over the plot and saving
// the picture (the plot's menu and the keys are built from the commands' table, command_menu.cpp).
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
#include <QRadioButton>
#include <QStandardPaths>

void TForm1::buildTeachingAids() {
    // Over the picture of the plot area, under the pointer's layer and the summary box.
    plotOverlay_ = new DrawingOverlay(PaintBox1->parentWidget(), PaintBox1->geometry());
    plotOverlay_->setAccessibleName(tr("Markierungen und Vergleichskurven"));
    plotOverlay_->stackUnder(Image1);
    stripOverlay_ = new DrawingOverlay(PaintBox2->parentWidget(), PaintBox2->geometry());

    saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (saveFolder_.isEmpty() || !QDir(saveFolder_).exists())
        saveFolder_ = QDir::homePath();
    AskSaveFileName = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, commandText(Command::SavePicture).remove(QChar(0x2026)),
                                            proposed, tr("PNG-Bilder (*.png)"));
    };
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
    savePicture(exportPicture(), QString());
}

void TForm1::savePicture(const QImage& picture, const QString& panel) {
    const QString proposed =
        panel.isEmpty() ? QStringLiteral("gitter.png") : QStringLiteral("gitter_%1.png").arg(panel);
    QString path = AskSaveFileName(QDir(saveFolder_).filePath(proposed));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    saveFolder_ = QFileInfo(path).absolutePath();
    if (const QString reason = WritePng(picture, path); !reason.isEmpty())
        ShowMessage(tr("Das Bild konnte nicht als „%1“ gespeichert werden: %2").arg(path, reason));
}
