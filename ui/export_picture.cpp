#include "ui/export_picture.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

QImage ExportPicture(QWidget* plotPanel, QRect plotArea, QWidget* stripPanel, QRect stripArea) {
    QImage picture(ExportSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // A grab carries the screen's device pixel ratio; drawn at a point it takes its logical
    // size, so the export has the same 1000 × 520 layout on a high-resolution screen.
    p.drawPixmap(QPoint(0, ExportPlotTop), plotPanel->grab(plotArea));
    p.drawPixmap(QPoint(0, ExportStripTop), stripPanel->grab(stripArea));
    return picture;
}
