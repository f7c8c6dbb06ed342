// Writes the small JFIF seeds the decoder fuzzer starts from, or with --check compares a stored seed
// folder with what it would write. Each seed is a different kind of stream libjpeg decodes along its
// own path (subsampling, progressive scans, greyscale, restart markers, arithmetic coding), kept a few
// dozen pixels wide with sizes that are no multiple of the 8 or 16 pixel MCU, so the edge blocks are
// padded. The size is part of the file name (name_WxH.jpg): the corpus test checks a seed decodes to it.
//
//   make_fuzz_seeds <folder>
//   make_fuzz_seeds --check <folder>

#include "tools/jfif_writer.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <iostream>
#include <set>
#include <stdexcept>

namespace {

struct Seed {
    const char* name;
    int width, height;
    JfifSettings settings;
};

JfifSettings Subsampled() {
    JfifSettings s;
    s.subsampleChroma = true;
    return s;
}

JfifSettings Progressive() {
    JfifSettings s = Subsampled();
    s.progressive = true;
    return s;
}

JfifSettings Grey() {
    JfifSettings s;
    s.greyscale = true;
    return s;
}

// Forty scans: every coefficient band sent in several bit planes, so refinement scans are in it.
constexpr int RefinedScans = 40;

JfifSettings GreyRefined() {
    JfifSettings s = Grey();
    s.scans = GreyScanScript(RefinedScans);
    return s;
}

JfifSettings RestartEveryMcu() {
    JfifSettings s = Subsampled();
    s.restartInterval = 1;
    return s;
}

JfifSettings Arithmetic(bool progressive) {
    JfifSettings s = Subsampled();
    s.arithmeticCoding = true;
    s.progressive = progressive;
    return s;
}

const Seed Seeds[] = {
    {"baseline", 37, 23, Subsampled()},        {"full_colour", 29, 31, JfifSettings{}},
    {"progressive", 33, 17, Progressive()},    {"greyscale", 19, 40, Grey()},
    {"grey_refined", 24, 26, GreyRefined()},   {"restart_markers", 48, 34, RestartEveryMcu()},
    {"arithmetic", 31, 29, Arithmetic(false)}, {"arithmetic_progressive", 27, 21, Arithmetic(true)},
};

// Smooth colour ramps with a sharp diagonal edge and a checker corner: flat areas, gradients and
// high frequencies, so every kind of coefficient shows up in the entropy data.
QImage SeedPicture(int width, int height) {
    constexpr int CheckerCell = 2;
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int r = 255 * x / width, g = 255 * y / height;
            const int b = (x + y) < (width + height) / 2 ? 40 : 220;
            const bool checker = x < width / 3 && y < height / 3 && ((x / CheckerCell + y / CheckerCell) % 2);
            picture.setPixel(x, y, checker ? qRgb(0, 0, 0) : qRgb(r, g, b));
        }
    return picture;
}

QString FileName(const Seed& seed) {
    return QStringLiteral("%1_%2x%3.jpg").arg(QLatin1String(seed.name)).arg(seed.width).arg(seed.height);
}

int Run(int argc, char** argv) {
    const bool check = argc == 3 && QLatin1String(argv[1]) == QLatin1String("--check");
    if (!(argc == 2 && argv[1][0] != '-') && !check) {
        std::cerr << "Aufruf: make_fuzz_seeds <ordner> | --check <ordner>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
    if (!check && !folder.mkpath(QStringLiteral(".")))
        throw std::runtime_error("Kann den Ordner " + folder.path().toStdString() + " nicht anlegen.");

    int stale = 0;
    std::set<QString> written;
    for (const Seed& seed : Seeds) {
        const QByteArray jpeg = EncodeJfif(SeedPicture(seed.width, seed.height), seed.settings);
        QFile file(folder.filePath(FileName(seed)));
        written.insert(FileName(seed));
        if (check) {
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != jpeg) {
                std::cerr << qPrintable(file.fileName()) << " fehlt oder ist nicht aktuell.\n";
                ++stale;
            }
        } else if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                   file.write(jpeg) != jpeg.size()) {
            throw std::runtime_error("Kann " + file.fileName().toStdString() + " nicht schreiben.");
        }
    }
    // A seed left over from an older table would be fuzzed and tested although nothing writes it.
    for (const QString& name : folder.entryList({QStringLiteral("*.jpg")}, QDir::Files))
        if (!written.count(name)) {
            if (!check && QFile::remove(folder.filePath(name)))
                continue;
            std::cerr << qPrintable(folder.filePath(name)) << " wird nicht mehr erzeugt.\n";
            ++stale;
        }
    if (stale) {
        std::cerr << "Mit make_fuzz_seeds " << qPrintable(folder.path()) << " neu erzeugen und einchecken.\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
