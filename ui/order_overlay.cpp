/*
 * Paints a stored list of marks, each a dashed vertical line with a centred label, over whatever
 * lies beneath; setMarks replaces the list and schedules the repaint that reads it.
 */
#include "ui/order_overlay.h"

#include "ui/window_fonts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>

OrderOverlay::OrderOverlay(QWidget* parent, QRect geometry) : QWidget(parent) {
    setAccessibleName(QCoreApplication::translate("OrderOverlay", "Beugungsordnungen"));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // setMarks does not show the widget, so marks stay invisible until the owner shows it.
    hide();
}

void OrderOverlay::setMarks(std::vector<OrderMarkDrawing> marks) {
    marks_ = std::move(marks);
    update();
}

void OrderOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(SansFont(Pt8Pixels));
    for (const OrderMarkDrawing& m : marks_) {
        const QColor colour(m.colour.r, m.colour.g, m.colour.b);
        p.setPen(QPen(colour, 1, Qt::DashLine));
        p.drawLine(m.column, m.lineTop, m.column, m.lineBottom);
        // The label gets a solid pen again, in the same colour as its line.
        p.setPen(colour);
        p.drawText(QRect(m.labelLeft, m.labelTop, m.labelWidth, m.labelHeight),
                   Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(m.label));
    }
}
