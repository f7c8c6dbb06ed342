// Writes the info page as resources/info.jpg, or with --check compares a stored file with what it
// would write. The picture is drawn from the lamp table in model/, so the tables on the page cannot
// drift from the data the program computes with.
//
//   make_info_picture [--lang en] <output.jpg>
//   make_info_picture [--lang en] --check <stored.jpg>
//
// With --lang en the English twin of the page (resources/info_en.jpg): the same layout with the
// words of the program's English translation, compiled in from translations/gitterbeugung_en.ts.
//
// Compression (tools/jfif_writer) uses libjpeg's classic API with fixed settings and no timestamp
// anywhere, so the same fonts and libraries give the same bytes.

#include "model/line_table.h"
#include "tools/info_picture_layout.h"
#include "tools/jfif_writer.h"

#include <QFile>
#include <QGuiApplication>
#include <QTranslator>

#include <iostream>
#include <stdexcept>

namespace {

int Run(QStringList args) {
    QTranslator english;
    if (args.size() >= 3 && args[1] == QLatin1String("--lang") && args[2] == QLatin1String("en")) {
        args.remove(1, 2);
        if (!english.load(QStringLiteral("gitterbeugung_en"), QStringLiteral(":/i18n")) ||
            !QCoreApplication::installTranslator(&english)) {
            std::cerr << "Die englische Übersetzung fehlt im Programm.\n";
            return 1;
        }
    }
    const bool check = args.size() == 3 && args[1] == QLatin1String("--check");
    if (!(args.size() == 2 && !args[1].startsWith(QLatin1Char('-'))) && !check) {
        std::cerr << "Aufruf: make_info_picture [--lang en] <ausgabe.jpg> | [--lang en] --check "
                     "<gespeichert.jpg>\n";
        return 2;
    }
    LoadPageFonts();
    LineTable lamps;
    InitLineTable(lamps);
    const QByteArray jpeg = EncodeJfif(RenderInfoPage(lamps));

    QFile file(args.last());
    if (check) {
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != jpeg) {
            std::cerr << qPrintable(args.last())
                      << " ist nicht aktuell: mit make_info_picture neu erzeugen und einchecken.\n";
            return 1;
        }
        return 0;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(jpeg) != jpeg.size()) {
        std::cerr << "Kann " << qPrintable(args.last()) << " nicht schreiben.\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Always the offscreen platform: the picture must not depend on a display or its font settings.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        return Run(QGuiApplication::arguments());
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
