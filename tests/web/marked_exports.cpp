// The desktop window's export with the order marks shown, for the page's test of its own: the
// window started with the address query's setting on the offscreen platform, the marks shown
// as the key O shows them, and the export written as "Bild speichern" writes it.
//
//   marked_exports <out.png> <query>
#include "session/lesson_preset.h"
#include "tests/ui/window_application.h"
#include "ui/picture_file.h"
#include "ui/tform1.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: marked_exports <out.png> <query>\n");
        return 2;
    }
    if (!PrepareWindowApplication())
        return 1;
    QApplication app(argc, argv);
    UseWindowStyle();
    TForm1 form;
    form.setStartPreset(PresetFromQuery(argv[2]).preset);
    form.show();
    form.FormActivate();
    form.commandChosen(Command::Orders);
    if (const QString reason = WritePng(form.exportPicture(), QString::fromLocal8Bit(argv[1]));
        !reason.isEmpty()) {
        std::fprintf(stderr, "marked_exports: %s\n", qPrintable(reason));
        return 2;
    }
    return 0;
}
