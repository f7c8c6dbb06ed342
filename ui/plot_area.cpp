#include "ui/plot_area.h"

#include <QPaintEvent>
#include <QPainter>

PlotArea::PlotArea(QWidget* parent, const char* name, QRect geometry, QImage initialPicture)
    : QWidget(parent), picture_(std::move(initialPicture)) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotArea::present(const QImage& picture) {
    // A shallow copy: the plot picture detaches on its next write, so this one stays intact.
    picture_ = picture;
    repaint();
}

void PlotArea::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), picture_, event->rect());
}
