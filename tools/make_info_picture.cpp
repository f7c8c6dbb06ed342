// Writes the info page as resources/info.jpg, or with --check compares a stored file with what it
// would write. The picture is drawn from the lamp table in model/, so the tables on the page cannot
// drift from the data the program computes with.
//
//   make_info_picture <output.jpg>
//   make_info_picture --check <stored.jpg>
//
// Compression uses libjpeg's classic API with fixed settings and no timestamp anywhere, so the same
// fonts and libraries give the same bytes.

#include "info_picture_layout.h"
#include "line_table.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace {

// High enough that the serif hairlines survive; the page is mostly flat background, so the file
// stays small.
constexpr int JpegQuality = 92;

[[noreturn]] void ThrowJpegError(j_common_ptr cinfo) {
    char buffer[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, buffer);
    throw std::runtime_error(std::string("libjpeg: ") + buffer);
}

// Owns the compress object and the output buffer that jpeg_mem_dest allocates with malloc.
struct Compressor {
    jpeg_error_mgr errors{};
    jpeg_compress_struct cinfo{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;

    Compressor() {
        cinfo.err = jpeg_std_error(&errors);
        errors.error_exit = ThrowJpegError;
        jpeg_create_compress(&cinfo);
    }
    ~Compressor() {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;
};

QByteArray EncodeJfif(const QImage& page) {
    const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
    Compressor c;
    jpeg_mem_dest(&c.cinfo, &c.buffer, &c.size);
    c.cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    c.cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    c.cinfo.input_components = 3;
    c.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c.cinfo); // baseline, JFIF header, slow exact integer DCT
    jpeg_set_quality(&c.cinfo, JpegQuality, TRUE);
    c.cinfo.optimize_coding = TRUE;
    // No chroma subsampling: the page is black text on a tinted background, and halving the colour
    // resolution would leave faint coloured fringes at the glyph edges for a few hundred bytes saved.
    for (int i = 0; i < c.cinfo.num_components; ++i)
        c.cinfo.comp_info[i].h_samp_factor = c.cinfo.comp_info[i].v_samp_factor = 1;
    c.cinfo.density_unit = 1; // dots per inch; the page is meant to be shown 1:1 on a 96 dpi screen
    c.cinfo.X_density = c.cinfo.Y_density = 96;

    jpeg_start_compress(&c.cinfo, TRUE);
    while (c.cinfo.next_scanline < c.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(c.cinfo.next_scanline)));
        jpeg_write_scanlines(&c.cinfo, &row, 1);
    }
    jpeg_finish_compress(&c.cinfo);
    return QByteArray(reinterpret_cast<const char*>(c.buffer), static_cast<qsizetype>(c.size));
}

int Run(const QStringList& args) {
    const bool check = args.size() == 3 && args[1] == QLatin1String("--check");
    if (!(args.size() == 2 && !args[1].startsWith(QLatin1Char('-'))) && !check) {
        std::cerr << "Aufruf: make_info_picture <ausgabe.jpg> | --check <gespeichert.jpg>\n";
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
