/*
 * Two transparent child layers that let the mouse through to what lies below: one draws comparison
 * curves and a small text box, the other a black frame. Both start hidden. LabOverlay::setContent
 * stores what is to be drawn and shows or hides the layer accordingly, and paintEvent works from
 * those stored values alone. StripFrame has no such step, so its owner has to show it.
 */
#include "ui/lab_overlay.h"

#include "ui/window_fonts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

LabOverlay::LabOverlay(QWidget* parent, QRect geometry) : QWidget(parent) {
    setAccessibleName(QCoreApplication::translate("LabOverlay", "Vergleichskurven"));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void LabOverlay::setContent(std::vector<CurvePolyline> curves, QString resolving, int fontPixels) {
    // Worked out before the moves below, which take the content out of both arguments.
    const bool empty = curves.empty() && resolving.isEmpty();
    curves_ = std::move(curves);
    resolving_ = std::move(resolving);
    fontPixels_ = fontPixels;
    setVisible(!empty);
    update();
}

void LabOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const CurvePolyline& c : curves_) {
        if (c.points.empty())
            continue;
        QPainterPath path(QPointF(c.points.front().x, c.points.front().y));
        for (const CurvePolyline::Point& point : c.points)
            path.lineTo(point.x, point.y);
        p.setPen(QPen(QColor(c.colour.r, c.colour.g, c.colour.b), c.width, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    if (resolving_.isEmpty())
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(SansFont(fontPixels_));
    const QFontMetrics metrics(p.font());
    const int margin = 4;
    // A text 100 px wide on a layer 600 px wide gives a box over columns 485 to 592, which leaves
    // 7 px free at the right; its top is at 122 - 2 = 120.
    const QRect text(0, 0, metrics.horizontalAdvance(resolving_), metrics.height());
    // At the right, below the summary box (which ends 113 px down the plot), clear of the
    // order marks' labels at the top.
    const QRect box = text.adjusted(-margin, -margin / 2, margin, margin / 2)
                          .translated(width() - text.width() - margin - 7, 122);
    p.fillRect(box, Qt::white);
    p.setPen(Qt::black);
    // With a 1 px pen drawRect covers one pixel more than the rectangle each way, so it is shrunk
    // to keep the frame on the white box.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.drawText(box, Qt::AlignCenter, resolving_);
}

StripFrame::StripFrame(QWidget* parent, QRect geometry, int width) : QWidget(parent), width_(width) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void StripFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), width_), Qt::black);
    p.fillRect(QRect(r.left(), r.bottom() - width_ + 1, r.width(), width_), Qt::black);
    p.fillRect(QRect(r.left(), r.top(), width_, r.height()), Qt::black);
    // QRect::right() is the last column itself, hence the + 1: a width_ of 3 on 100 columns fills
    // columns 97 to 99.
    p.fillRect(QRect(r.right() - width_ + 1, r.top(), width_, r.height()), Qt::black);
}
