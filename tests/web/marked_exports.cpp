// The desktop window's export with teaching aids shown, for the page's test of its own: the
// window started with the address query's setting on the offscreen platform, the aids switched
// on as their keys switch them, and the export written as "Bild speichern" writes it.
//
//   marked_exports <out.png> <query> [aids] [drawings.json]
//
// aids, one letter each, in this order whatever order they are given in (default "o"):
//   o  the order marks            m  measuring, with the maxima of orders −1 and 1 measured
//   f  the drawn curves pinned    w  the second wavelength, λ + 2 nm
//   r  the resolving power, the pointer over the first order right of the centre
//   p  the projector's picture
// With drawings.json it writes there the session's drawings over the plot and the strip as the
// page reads them from gb_overlay (drawing_painter.js, readDrawings), numbers to the last bit.
#include "session/number_text.h"
#include "session/session_internals.h"
#include "session/setting.h"
#include "tests/ui/window_application.h"
#include "ui/picture_file.h"
#include "ui/tform1.h"

#include <QMouseEvent>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {
void SendMouse(QWidget* area, QEvent::Type type, int x, int y) {
    const QPointF at(x, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, area->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &event);
}

std::string Json(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Number(double value) {
    return FullPrecisionText(value, ".");
}

// One drawing with the names drawing_painter.js gives its kinds, styles and anchors.
std::string Json(const Drawing& d) {
    static const char* const Kinds[] = {"polyline", "rectangle", "text", "triangle"};
    static const char* const Areas[] = {"plot", "strip"};
    static const char* const Styles[] = {"smooth", "crisp", "dashed"};
    static const char* const Anchors[] = {"topCentre", "boxed"};
    std::string points;
    for (const DrawingPoint& p : d.points)
        points += (points.empty() ? "" : ",") + Number(p.x) + "," + Number(p.y);
    return std::string("{\"kind\":\"") + Kinds[static_cast<int>(d.kind)] + "\",\"area\":\"" +
           Areas[static_cast<int>(d.area)] + "\",\"colour\":[" + std::to_string(d.colour.r) + "," +
           std::to_string(d.colour.g) + "," + std::to_string(d.colour.b) + "],\"width\":" + Number(d.width) +
           ",\"style\":\"" + Styles[static_cast<int>(d.style)] + "\",\"x\":" + std::to_string(d.x) +
           ",\"y\":" + std::to_string(d.y) + ",\"w\":" + std::to_string(d.w) +
           ",\"h\":" + std::to_string(d.h) + ",\"fontPixels\":" + std::to_string(d.fontPixels) +
           ",\"anchor\":\"" + Anchors[static_cast<int>(d.anchor)] +
           "\",\"padding\":" + std::to_string(d.padding) + ",\"text\":" + Json(d.text) + ",\"points\":[" +
           points + "]}";
}

bool WriteDrawings(const Overlay& overlay, const char* path) {
    std::string list;
    for (const std::vector<Drawing>* area : {&overlay.plot, &overlay.strip})
        for (const Drawing& d : *area)
            list += (list.empty() ? "" : ",\n") + Json(d);
    std::ofstream file(path, std::ios::binary);
    file << "[" << list << "]\n";
    return static_cast<bool>(file);
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: marked_exports <out.png> <query> [aids] [drawings.json]\n");
        return 2;
    }
    const std::string_view aids = argc >= 4 ? argv[3] : "o";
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
    const std::vector<OrderMark> marks = SessionInternals::OrderMarks(form.session());
    const auto orderColumn = [&](int k) {
        for (const OrderMark& m : marks)
            if (m.order == k)
                return m.column;
        return CenterColumn;
    };
    if (on('f'))
        form.commandChosen(Command::Pin);
    if (on('w'))
        form.commandChosen(Command::SecondWavelength);
    if (on('o'))
        form.commandChosen(Command::Orders);
    if (on('m')) {
        form.commandChosen(Command::Measuring);
        for (const int k : {-1, 1})
            SendMouse(plot, QEvent::MouseButtonPress, orderColumn(k), 200);
    }
    if (on('r'))
        form.commandChosen(Command::Resolving);
    if (on('p'))
        form.commandChosen(Command::Projector);
    if (on('r'))
        SendMouse(plot, QEvent::MouseMove, orderColumn(1), 200);
    if (const QString reason = WritePng(form.exportPicture(), QString::fromLocal8Bit(argv[1]));
        !reason.isEmpty()) {
        std::fprintf(stderr, "marked_exports: %s\n", qPrintable(reason));
        return 2;
    }
    if (argc == 5 && !WriteDrawings(form.session().overlay(), argv[4])) {
        std::fprintf(stderr, "marked_exports: %s not written\n", argv[4]);
        return 2;
    }
    return 0;
}
