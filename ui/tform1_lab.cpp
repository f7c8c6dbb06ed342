// The comparing tools over the plot (a pinned reference, a second wavelength, the resolving
// power at the pointer), the curves' data as CSV and the projector's picture. The session holds,
// switches and computes all of it (session/commands.*); the window paints it on a layer over the
// plot and the strip. With
// none of it switched on the layers stay hidden and every control keeps its look.
#include "session/csv_export.h"
#include "session/projector.h"
#include "ui/accessible_nodes.h"
#include "ui/panel.h"
#include "ui/picture_file.h"
#include "ui/plot_area.h"
#include "ui/strip_area.h"
#include "ui/tform1.h"
#include "ui/window_fonts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>

void TForm1::buildLab() {
    figureWindows_ = std::make_unique<FigureWindows>(this, [this](FigureKind kind, const FigureInput& input) {
        const std::string spoken = session_.figureInput(kind, input);
        showSession();
        if (!spoken.empty())
            Notice1->announce(QString::fromStdString(spoken));
    });
    AskCsvFileName = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, commandText(Command::SaveData), proposed,
                                            tr("CSV-Tabellen (*.csv)"));
    };
}

void TForm1::showLab() {
    showOverlay();
    figureWindows_->show(session_.figures());
    if (projectorLook_ != session_.lab().projector.on()) {
        projectorLook_ = session_.lab().projector.on();
        showProjector();
    }
}

// The readouts and the summary box grow as ProjectorGeometry places them; off again, every one
// takes back the font and the place it had.
void TForm1::showProjector() {
    const bool on = session_.lab().projector.on();
    const auto place = [&](QWidget* w, const char* parent) {
        if (!normalLook_.contains(w))
            normalLook_.insert(w, {w->font(), w->geometry()});
        const auto& [font, rect] = normalLook_[w];
        const std::optional<LayoutRect> large =
            ProjectorGeometry(w->objectName().toStdString(), parent,
                              LayoutRect{rect.x(), rect.y(), rect.width(), rect.height()});
        if (!on || !large) {
            w->setFont(font);
            w->setGeometry(rect);
            return;
        }
        QFont grown = font;
        grown.setPixelSize(ProjectorFontPixels(font.pixelSize()));
        w->setFont(grown);
        w->setGeometry(large->x, large->y, large->width, large->height);
    };
    place(Panel4, "Panel1");
    for (QWidget* child : Panel4->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        place(child, "Panel4");
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        place(e, "Panel3");
    for (QLineEdit* e : {Edit5, Edit6})
        place(e, "Panel1");
}

QByteArray TForm1::dataCsv() const {
    return QByteArray::fromStdString(session_.dataCsv());
}

void TForm1::saveData() {
    QString path = AskCsvFileName(QDir(saveFolder_).filePath(QStringLiteral("gitter.csv")));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    saveFolder_ = QFileInfo(path).absolutePath();
    if (const QString reason = WriteTextFile(dataCsv(), path); !reason.isEmpty())
        ShowMessage(tr("Die Daten konnten nicht als „%1“ gespeichert werden: %2").arg(path, reason));
}
