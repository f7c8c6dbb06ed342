#include "ui/order_overlay.h"

#include "model/light_source.h"
#include "model/wavelength_color.h"
#include "plot/plot_bitmap.h"
#include "ui/window_fonts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <map>

namespace {
// Labels stand in a row at the top of the plot, one row per wavelength (white light has two),
// and the marks run from below them down to the zero line.
constexpr int LabelRowHeight = 12;
constexpr int FirstLabelTop = 1;

// The wavelength's own colour, as the white-light curves draw their ends; monochromatic marks
// stay dark grey beside the black curve.
QColor MarkColor(int nanometres, bool onlyWavelength) {
    if (onlyWavelength)
        return QColor(90, 90, 90);
    const WaveColor c = WavelengthToColor(nanometres * 1e-9_ext, LightSource::White);
    return QColor(c.WaveRed & 0xFF, c.WaveGreen & 0xFF, c.WaveBlue & 0xFF);
}
} // namespace

OrderOverlay::OrderOverlay(QWidget* parent, QRect geometry) : QWidget(parent) {
    setAccessibleName(QCoreApplication::translate("OrderOverlay", "Beugungsordnungen"));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void OrderOverlay::setMarks(std::vector<OrderMark> marks) {
    marks_ = std::move(marks);
    update();
}

void OrderOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(SansFont(Pt8Pixels));
    std::map<int, int> rowOf; // wavelength → label row
    for (const OrderMark& m : marks_)
        rowOf.emplace(m.wavelengthNm, 0);
    int row = 0;
    for (auto& [nm, r] : rowOf)
        r = row++;
    const bool single = rowOf.size() == 1;
    for (const OrderMark& m : marks_) {
        const QColor colour = MarkColor(m.wavelengthNm, single);
        const int top = FirstLabelTop + rowOf[m.wavelengthNm] * LabelRowHeight;
        const int lineTop = FirstLabelTop + static_cast<int>(rowOf.size()) * LabelRowHeight + 2;
        QPen pen(colour, 1, Qt::DashLine);
        p.setPen(pen);
        p.drawLine(m.column, lineTop, m.column, ZeroIntensityRow);
        p.setPen(colour);
        const QRect label(m.column - 15, top, 30, LabelRowHeight);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::number(m.order));
    }
}
