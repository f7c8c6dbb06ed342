// The comparing tools over the plot (a pinned reference, a second wavelength, the resolving
// power at the pointer), the curves' data as CSV and the projector's picture. The session holds
// and computes all of it; the window paints it on a layer over the plot and the strip. With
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
#include <QShortcut>
#include <QStandardPaths>

void TForm1::buildLab() {
    const auto key = [this](QKeySequence k, void (TForm1::*slot)()) {
        connect(new QShortcut(k, this), &QShortcut::activated, this, slot);
    };
    key(Qt::Key_F, &TForm1::togglePin);
    key(Qt::Key_W, &TForm1::toggleSecondWavelength);
    key(Qt::Key_R, &TForm1::toggleResolving);
    connect(new QShortcut(Qt::Key_Plus, this), &QShortcut::activated, this,
            [this] { stepSecondWavelength(1); });
    connect(new QShortcut(Qt::Key_Minus, this), &QShortcut::activated, this,
            [this] { stepSecondWavelength(-1); });
    AskCsvFileName = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, tr("Daten speichern (CSV)"), proposed,
                                            tr("CSV-Tabellen (*.csv)"));
    };
}

// A reader hears what a key switched, as the menu names it.
void TForm1::announceSwitch(const QString& name, bool on) {
    Notice1->announce((on ? tr("%1: ein") : tr("%1: aus")).arg(name));
}

void TForm1::togglePin() {
    session_.pinToggled();
    showLab();
    announceSwitch(tr("Kurve festhalten"), session_.curvesPinned());
}

void TForm1::toggleSecondWavelength() {
    if (session_.secondWavelengthNm()) {
        session_.secondWavelengthChanged(std::nullopt);
    } else {
        // Close beside λ, within the bar's range, so the pair starts as a pair to resolve.
        const int lambda = session_.position(Parameter::Wavelength);
        if (!session_.secondWavelengthChanged(lambda + 2))
            session_.secondWavelengthChanged(lambda - 2);
    }
    showSession();
    announceSwitch(tr("zweite Wellenlänge"), session_.secondWavelengthNm().has_value());
}

void TForm1::stepSecondWavelength(int nanometres) {
    if (const std::optional<int> second = session_.secondWavelengthNm())
        if (session_.secondWavelengthChanged(*second + nanometres))
            showSession();
}

void TForm1::toggleResolving() {
    session_.resolvingToggled();
    showLab();
    announceSwitch(tr("Auflösungsvermögen"), session_.resolvingShown());
}

void TForm1::showLab() {
    showOverlay();
    if (projectorLook_ != session_.projectorShown()) {
        projectorLook_ = session_.projectorShown();
        showProjector();
    }
}

// The readouts and the summary box grow as ProjectorGeometry places them; off again, every one
// takes back the font and the place it had.
void TForm1::showProjector() {
    const bool on = session_.projectorShown();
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

void TForm1::toggleProjector() {
    session_.projectorToggled();
    showLab();
    announceSwitch(tr("Beamerdarstellung"), session_.projectorShown());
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
