// The desktop window's export with teaching aids shown, for the page's test of its own: the
// window started with the address query's setting on the offscreen platform, the aids switched
// on as their keys switch them, and the export written as "Bild speichern" writes it.
//
//   marked_exports <out.png> <query> [aids]
//
// aids, one letter each, in this order whatever order they are given in (default "o"):
//   o  the order marks            m  measuring, with the maxima of orders −1 and 1 measured
//   f  the drawn curves pinned    w  the second wavelength, λ + 2 nm
//   r  the resolving power, the pointer over the first order right of the centre
//   p  the projector's picture
#include "session/setting.h"
#include "tests/ui/window_application.h"
#include "ui/picture_file.h"
#include "ui/tform1.h"

#include <QMouseEvent>
#include <cstdio>
#include <string_view>

namespace {
void SendMouse(QWidget* area, QEvent::Type type, int x, int y) {
    const QPointF at(x, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, area->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &event);
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: marked_exports <out.png> <query> [aids]\n");
        return 2;
    }
    const std::string_view aids = argc == 4 ? argv[3] : "o";
    const auto on = [&](char aid) { return aids.find(aid) != std::string_view::npos; };
    if (!PrepareWindowApplication())
        return 1;
    QApplication app(argc, argv);
    UseWindowStyle();
    TForm1 form;
    form.setStartSetting(SettingFromQuery(argv[2]).setting);
    form.show();
    form.FormActivate();
    auto* plot = form.findChild<QWidget*>(QStringLiteral("Image1"));
    const std::vector<OrderMark> marks = form.session().orderMarks();
    const auto orderColumn = [&](int k) {
        for (const OrderMark& m : marks)
            if (m.order == k)
                return m.column;
        return CenterColumn;
    };
    if (on('f'))
        form.togglePin();
    if (on('w'))
        form.toggleSecondWavelength();
    if (on('o'))
        form.toggleOrders();
    if (on('m')) {
        form.toggleMeasuring();
        for (const int k : {-1, 1})
            SendMouse(plot, QEvent::MouseButtonPress, orderColumn(k), 200);
    }
    if (on('r'))
        form.toggleResolving();
    if (on('p'))
        form.toggleProjector();
    if (on('r'))
        SendMouse(plot, QEvent::MouseMove, orderColumn(1), 200);
    if (const QString reason = WritePng(form.exportPicture(), QString::fromLocal8Bit(argv[1]));
        !reason.isEmpty()) {
        std::fprintf(stderr, "marked_exports: %s\n", qPrintable(reason));
        return 2;
    }
    return 0;
}
