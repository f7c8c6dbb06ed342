#include "tools/jfif_writer.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// Dots per inch written in the JFIF header; the info page is meant to be shown 1:1 on a 96 dpi screen.
constexpr UINT16 ScreenDpi = 96;
constexpr UINT8 DensityInDotsPerInch = 1;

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

} // namespace

QByteArray EncodeJfif(const QImage& picture, const JfifSettings& settings) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    Compressor c;
    jpeg_mem_dest(&c.cinfo, &c.buffer, &c.size);
    c.cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    c.cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    c.cinfo.input_components = 3;
    c.cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c.cinfo); // baseline, JFIF header, slow exact integer DCT, 2 × 2 chroma
    if (settings.greyscale)
        jpeg_set_colorspace(&c.cinfo, JCS_GRAYSCALE); // libjpeg converts the RGB rows itself
    jpeg_set_quality(&c.cinfo, settings.quality, TRUE);
    c.cinfo.optimize_coding = settings.arithmeticCoding ? FALSE : TRUE; // arithmetic coding adapts by itself
    // Without subsampling, black text on a tinted background keeps sharp edges instead of faint
    // coloured fringes, for a few hundred bytes more.
    if (!settings.subsampleChroma)
        for (int i = 0; i < c.cinfo.num_components; ++i)
            c.cinfo.comp_info[i].h_samp_factor = c.cinfo.comp_info[i].v_samp_factor = 1;
    c.cinfo.density_unit = DensityInDotsPerInch;
    c.cinfo.X_density = c.cinfo.Y_density = ScreenDpi;
    if (!settings.scans.empty()) {
        c.cinfo.scan_info = settings.scans.data(); // read during jpeg_start_compress
        c.cinfo.num_scans = static_cast<int>(settings.scans.size());
    } else if (settings.progressive) {
        jpeg_simple_progression(&c.cinfo);
    }
    c.cinfo.arith_code = settings.arithmeticCoding ? TRUE : FALSE;
    c.cinfo.restart_interval = settings.restartInterval;

    jpeg_start_compress(&c.cinfo, TRUE);
    while (c.cinfo.next_scanline < c.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(c.cinfo.next_scanline)));
        jpeg_write_scanlines(&c.cinfo, &row, 1);
    }
    jpeg_finish_compress(&c.cinfo);
    return QByteArray(reinterpret_cast<const char*>(c.buffer), static_cast<qsizetype>(c.size));
}

std::vector<jpeg_scan_info> GreyScanScript(int count) {
    if (count < 1 || count > MaxGreyScans)
        throw std::invalid_argument("scan count out of range: " + std::to_string(count));
    std::vector<jpeg_scan_info> scans;
    scans.push_back({1, {0}, 0, 0, 0, 0}); // DC of the single component, all bits at once
    const int acScans = count - 1;
    const int coefficients = std::min(acScans, AcCoefficients);
    for (int k = 1; k <= coefficients; ++k) {
        // Spread the AC scans evenly: the first (acScans % coefficients) coefficients get one more plane.
        const int planes = acScans / coefficients + (k <= acScans % coefficients ? 1 : 0);
        // First the high bits (Ah = 0, Al = planes - 1), then one refinement scan per lower bit.
        scans.push_back({1, {0}, k, k, 0, planes - 1});
        for (int al = planes - 2; al >= 0; --al)
            scans.push_back({1, {0}, k, k, al + 1, al});
    }
    return scans;
}
