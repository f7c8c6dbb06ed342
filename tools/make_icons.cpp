// Writes the application icon at the sizes a desktop asks for, in the layout of an icon theme:
// <folder>/<n>x<n>/apps/<name>.png. The icon is pixel art drawn at 32 × 32 (tools/pictures.cpp);
// smoothing would blur its slits, so every pixel is copied from the source pixel at
// (x·w/n, y·h/n), in integers. Qt's fast scaling gives the same pixels with Qt 6.4, but at
// 48 px, a factor of 1.5, a rule that samples pixel centres picks other source pixels for more
// than half of them; written out, the rule does not hang on how a Qt version rounds.
//
//   make_icons <source.png> <folder> <name> <size>...

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

QImage ScaledNearest(const QImage& source, int size) {
    QImage scaled(size, size, source.format());
    for (int y = 0; y < size; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y * source.height() / size));
        auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < size; ++x)
            to[x] = from[x * source.width() / size];
    }
    return scaled;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "Aufruf: %s <Quellbild.png> <Zielordner> <Name> <Größe>...\n", argv[0]);
        return 2;
    }
    const QImage loaded(QString::fromLocal8Bit(argv[1]));
    if (loaded.isNull()) {
        std::fprintf(stderr, "Kann %s nicht lesen\n", argv[1]);
        return 1;
    }
    // 32 bits a pixel, so that a row is an array of QRgb; alpha only where the source has it.
    const QImage source =
        loaded.convertToFormat(loaded.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    const QString file = QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png");
    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 1 || size > 1024) {
            std::fprintf(stderr, "Ungültige Größe %s\n", argv[i]);
            return 2;
        }
        const QString subfolder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = folder.filePath(subfolder + QLatin1Char('/') + file);
        if (!folder.mkpath(subfolder) || !ScaledNearest(source, int(size)).save(path, "PNG")) {
            std::fprintf(stderr, "Kann %s nicht schreiben\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
