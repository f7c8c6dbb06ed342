// The desktop window's export with the order marks shown, for the page's test of its own: the
// window started with the address query's setting on the offscreen platform, the marks shown
// as the key O shows them, and the export written as "Bild speichern" writes it.
//
//   marked_exports <out.png> <query>
#include "session/lesson_preset.h"
#include "tests/test_locale.h"
#include "ui/picture_file.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: marked_exports <out.png> <query>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!UseTestLocale())
        return 1;
    QApplication app(argc, argv);
    // The program's style and palette, as its main sets them.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    TForm1 form;
    form.setStartPreset(PresetFromQuery(argv[2]).preset);
    form.show();
    form.FormActivate();
    form.ToggleOrders();
    if (const QString reason = WritePng(form.ExportPicture(), QString::fromLocal8Bit(argv[1])); !reason.isEmpty()) {
        std::fprintf(stderr, "marked_exports: %s\n", qPrintable(reason));
        return 2;
    }
    return 0;
}
