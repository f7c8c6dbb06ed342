/*
 * Paints the session's drawings with a QPainter and provides a child widget that keeps such a list
 * and repaints from it. PaintDrawings goes through the list in order, so later drawings cover
 * earlier ones. The painter's state is not saved between them: pen, smoothing and font stay as the
 * last drawing left them, and the brush has to be left empty for the text boxes.
 */
#include "ui/drawing_painter.h"

#include "ui/window_fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

namespace {
QColor ColourOf(Rgb8 c) {
    return QColor(c.r, c.g, c.b);
}

void PaintPolyline(QPainter& p, const Drawing& d) {
    if (d.points.empty())
        return;
    const QColor colour = ColourOf(d.colour);
    // These styles draw one straight line from the first point to the last and ignore points
    // between them. The casts cut off fractions, so 12.9 becomes pixel 12.
    if (d.style != LineStyle::Smooth) {
        // Whole pixels, as a 1 px pen draws them without smoothing.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(d.style == LineStyle::Dashed ? QPen(colour, 1, Qt::DashLine) : QPen(colour));
        p.drawLine(static_cast<int>(d.points.front().x), static_cast<int>(d.points.front().y),
                   static_cast<int>(d.points.back().x), static_cast<int>(d.points.back().y));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path(QPointF(d.points.front().x, d.points.front().y));
    // The first lineTo goes to the point the path already starts at and adds no length.
    for (const DrawingPoint& point : d.points)
        path.lineTo(point.x, point.y);
    p.setPen(QPen(colour, d.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void PaintText(QPainter& p, const Drawing& d) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(SansFont(d.fontPixels));
    const QString text = QString::fromStdString(d.text);
    // Here d.w and d.h are not used: the rectangle is measured from the text, with one spare pixel
    // in width.
    if (d.anchor == TextAnchor::TopLeft) {
        p.setPen(ColourOf(d.colour));
        const QFontMetrics metrics(p.font());
        p.drawText(QRect(d.x, d.y, metrics.horizontalAdvance(text) + 1, metrics.height()),
                   Qt::AlignLeft | Qt::AlignTop, text);
        return;
    }
    if (d.anchor == TextAnchor::TopCentre) {
        p.setPen(ColourOf(d.colour));
        p.drawText(QRect(d.x, d.y, d.w, d.h), Qt::AlignHCenter | Qt::AlignTop, text);
        return;
    }
    // For the remaining anchor d.x is the right edge and the box grows to the left. A text 40
    // pixels wide with padding 4 gives width 48, so with d.x = 200 the box covers columns 152 to
    // 199.
    const int width = QFontMetrics(p.font()).horizontalAdvance(text) + 2 * d.padding;
    const QRect box(d.x - width, d.y, width, d.h);
    p.fillRect(box, Qt::white);
    p.setPen(Qt::black);
    // A 1 px outline reaches one pixel past the rectangle's width and height, so it is shrunk to
    // stay on the white box.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(ColourOf(d.colour));
    p.drawText(box, Qt::AlignCenter, text);
}
} // namespace

void PaintDrawings(QPainter& p, const std::vector<Drawing>& drawings) {
    for (const Drawing& d : drawings) {
        switch (d.kind) {
        case DrawingKind::Polyline:
            PaintPolyline(p, d);
            break;
        case DrawingKind::FilledRectangle:
            p.fillRect(QRect(d.x, d.y, d.w, d.h), ColourOf(d.colour));
            break;
        case DrawingKind::Text:
            PaintText(p, d);
            break;
        case DrawingKind::Triangle: {
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(ColourOf(d.colour));
            p.setBrush(ColourOf(d.colour));
            QPolygon corners;
            for (const DrawingPoint& point : d.points)
                corners << QPoint(static_cast<int>(point.x), static_cast<int>(point.y));
            p.drawPolygon(corners);
            // Without this reset, drawRect in PaintText would fill a later text box with the
            // triangle's colour.
            p.setBrush(Qt::NoBrush);
            break;
        }
        }
    }
}

DrawingOverlay::DrawingOverlay(QWidget* parent, QRect geometry) : QWidget(parent) {
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void DrawingOverlay::setDrawings(std::vector<Drawing> drawings) {
    // An equal list costs no repaint.
    if (drawings != drawings_) {
        drawings_ = std::move(drawings);
        update();
    }
    setVisible(!drawings_.empty());
}

void DrawingOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintDrawings(p, drawings_);
}
