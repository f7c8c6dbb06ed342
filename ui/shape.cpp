/*
 * Paints a white rectangle and covers all but its 1-pixel rim with a changeable colour.
 */
#include "ui/shape.h"

#include <QPainter>

Shape::Shape(QWidget* parent, const char* name, QRect geometry, QColor fill) : QWidget(parent), fill_(fill) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
}

void Shape::setBrushColor(QColor fill) {
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // At 2 pixels or fewer either way no interior remains, so the shape stays white.
    if (width() > 2 && height() > 2)
        p.fillRect(rect().adjusted(1, 1, -1, -1), fill_);
}
