// Writes the plot background, its English twin (the axis caption from the program's English
// translation) and the application icon as PNG files into the folder given on the command line.
// Run it into resources/ after changing tools/pictures.cpp; the committed files are compiled
// into the program and a test checks they match what this draws.

#include "tools/pictures.h"

#include <QDir>
#include <QString>
#include <QTranslator>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QTranslator english;
    const QString englishCaption = english.load(QStringLiteral("gitterbeugung_en"), QStringLiteral(":/i18n"))
                                       ? english.translate("PlotBackground", AxisCaption)
                                       : QString();
    if (englishCaption.isEmpty()) {
        std::fprintf(stderr, "Die englische Achsenbeschriftung fehlt in der Übersetzung.\n");
        return 1;
    }
    const struct {
        const char* name;
        QImage picture;
    } outputs[] = {{"background.png", BackgroundPicture()},
                   {"background_en.png", BackgroundPicture(englishCaption.toStdString())},
                   {"icon.png", IconPicture()}};
    for (const auto& [name, picture] : outputs) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "Kann %s nicht schreiben\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
