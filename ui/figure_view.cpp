/*
 * Keeps a copy of one figure and paints from it, so a repaint needs nothing from the session; an
 * equal figure is dropped before any property is touched.
 */
#include "ui/figure_view.h"

#include "ui/drawing_painter.h"

#include <QAccessible>
#include <QPainter>

FigureView::FigureView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus); // a screen reader's user reaches its description by Tab
    hide();
}

void FigureView::showFigure(const Figure& figure) {
    if (figure == figure_)
        return;
    // Compared before figure_ is overwritten, since afterwards both texts are the same.
    const bool described = figure.spoken != figure_.spoken;
    figure_ = figure;
    setAccessibleName(QString::fromStdString(figure.title));
    setAccessibleDescription(QString::fromStdString(figure.spoken));
    setFixedSize(figure.width, figure.height);
    setVisible(!figure.drawings.empty());
    update();
    if (described && isVisible()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void FigureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintDrawings(p, figure_.drawings);
}
