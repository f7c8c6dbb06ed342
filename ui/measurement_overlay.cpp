/*
 * Draws a line and a triangle for each mark handed to setMarks, on a transparent layer that starts
 * hidden; setMarks does not show it, so its owner has to.
 */
#include "ui/measurement_overlay.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygon>

MeasurementOverlay::MeasurementOverlay(QWidget* parent, QRect geometry) : QWidget(parent) {
    setAccessibleName(QCoreApplication::translate("MeasurementOverlay", "Gemessene Maxima"));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void MeasurementOverlay::setMarks(std::vector<MeasurementMarkDrawing> marks) {
    // The sizes are compared first because std::equal reads as many elements from marks_ as marks
    // holds.
    if (marks.size() == marks_.size() &&
        std::equal(marks.begin(), marks.end(), marks_.begin(), [](const auto& a, const auto& b) {
            return a.column == b.column && a.lineTop == b.lineTop && a.lineBottom == b.lineBottom;
        }))
        return;
    marks_ = std::move(marks);
    update();
}

void MeasurementOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const MeasurementMarkDrawing& m : marks_) {
        const QColor colour(m.colour.r, m.colour.g, m.colour.b);
        p.setPen(colour);
        p.drawLine(m.column, m.lineTop, m.column, m.lineBottom);
        p.setBrush(colour);
        // Integer halving keeps the triangle symmetric: a width of 9 gives 4, so the upper corners
        // lie 4 px either side of the column and the tip on lineTop.
        const int half = m.triangleWidth / 2;
        p.drawPolygon(
            QPolygon({QPoint(m.column - half, m.lineTop - m.triangleHeight),
                      QPoint(m.column + half, m.lineTop - m.triangleHeight), QPoint(m.column, m.lineTop)}));
    }
}
