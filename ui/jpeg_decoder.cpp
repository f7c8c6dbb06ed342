#include "ui/jpeg_decoder.h"

#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jerror.h>
#include <jpeglib.h>

// How libjpeg's errors reach C++.
//
// libjpeg expects error_exit never to return; the classic answer is longjmp, which would skip the
// destructors of every C++ frame in between. Here error_exit throws JpegError instead. The exception
// passes through libjpeg's own C frames (jpeg_read_header → … → read_markers → error_exit), which is
// sound only if those frames carry unwind information. Debian's libjpeg62-turbo (amd64, 2.1.5) does:
// `readelf --debug-dump=frames` lists an FDE for every C function of libjpeg.so.62; only the SIMD
// assembly routines have none, and they are leaf functions that never call back into us. GCC emits
// these tables by default on x86-64 (-fasynchronous-unwind-tables), and the damaged-stream tests run
// under valgrind (and once under ASan) check that the unwinding releases everything. C frames hold no
// cleanups of their own; libjpeg keeps all its memory in pools that jpeg_destroy_decompress frees, which the
// guard below calls on every path, exactly as after a longjmp.

namespace {

constexpr int RgbComponents = 3;
constexpr JDIMENSION MaxSide = MaxJpegSide;

const char* const UserMessagePrefix = "Das Infobild konnte nicht gelesen werden: ";

[[noreturn]] void ThrowFormattedMessage(j_common_ptr cinfo) {
    char buffer[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, buffer);
    throw JpegError(buffer);
}

// msg_level < 0 is a warning. Every libjpeg warning on decompression means damaged data (corrupt
// entropy data, a premature end of file (JWRN_JPEG_EOF) or of a data segment, extraneous bytes):
// the library would carry on and fill the rest with grey. The info picture is our own, written by
// tools/make_info_picture, so an intact copy never warns and a damaged one must be refused.
// msg_level >= 0 are trace messages; trace_level stays 0, so they are dropped.
void EmitMessage(j_common_ptr cinfo, int msgLevel) {
    if (msgLevel < 0)
        ThrowFormattedMessage(cinfo);
}

// Source manager over a block of memory. All data is handed over at init_source, so
// fill_input_buffer is only called once the data is used up.
struct MemorySource : jpeg_source_mgr {
    const JOCTET* data = nullptr;
    std::size_t size = 0;
};

const JOCTET FakeEoi[2] = {0xFF, JPEG_EOI};

void InitSource(j_decompress_ptr cinfo) {
    auto* src = static_cast<MemorySource*>(cinfo->src);
    src->next_input_byte = src->data;
    src->bytes_in_buffer = src->size;
}

// At the end of the data libjpeg still wants bytes: as its stdio source does, insert an end-of-image
// marker and warn. The warning becomes an error in EmitMessage, so truncation is always reported.
// An empty stream has nothing to start from and is an error outright.
boolean FillInputBuffer(j_decompress_ptr cinfo) {
    auto* src = static_cast<MemorySource*>(cinfo->src);
    if (src->size == 0)
        ERREXIT(cinfo, JERR_INPUT_EMPTY);
    WARNMS(cinfo, JWRN_JPEG_EOF);
    src->next_input_byte = FakeEoi;
    src->bytes_in_buffer = sizeof FakeEoi;
    return TRUE;
}

void SkipInputData(j_decompress_ptr cinfo, long numBytes) {
    if (numBytes <= 0)
        return;
    jpeg_source_mgr* src = cinfo->src;
    while (numBytes > static_cast<long>(src->bytes_in_buffer)) {
        numBytes -= static_cast<long>(src->bytes_in_buffer);
        (*src->fill_input_buffer)(cinfo);
    }
    src->next_input_byte += numBytes;
    src->bytes_in_buffer -= static_cast<std::size_t>(numBytes);
}

void TermSource(j_decompress_ptr) {}

// The work of the scans read so far. libjpeg calls the progress monitor before each row of MCUs it
// reads, so also right after it has read the header of another scan and set up its MCU geometry,
// before it decodes that scan's data (jpeg_start_decompress reads all scans of a multi-scan stream).
// That is where a stream with too many scans, or too much work in them, is stopped.
struct ScanWork : jpeg_progress_mgr {
    int countedScans = 0;
    long long blocks = 0; // 8 × 8 blocks the counted scans code, padding blocks of an MCU included
};

void LimitScanWork(j_common_ptr common) {
    const auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
    auto* work = static_cast<ScanWork*>(common->progress);
    if (cinfo->input_scan_number == work->countedScans)
        return;
    if (cinfo->input_scan_number > MaxJpegScans)
        throw JpegError("zu viele Scans (mehr als " + std::to_string(MaxJpegScans) + ")");
    work->countedScans = cinfo->input_scan_number;
    // A scan of one component has one block per MCU, so this also counts non-interleaved scans.
    work->blocks +=
        static_cast<long long>(cinfo->MCUs_per_row) * cinfo->MCU_rows_in_scan * cinfo->blocks_in_MCU;
    if (work->blocks > MaxJpegScanBlocks)
        throw JpegError("zu viel Arbeit in den Scans (mehr als " + std::to_string(MaxJpegScanBlocks) +
                        " Blöcke)");
}

// Releases libjpeg's pools whichever way DecodeJpeg is left.
class DecompressGuard {
  public:
    explicit DecompressGuard(jpeg_decompress_struct& cinfo) : cinfo_(cinfo) {}
    ~DecompressGuard() { jpeg_destroy_decompress(&cinfo_); }
    DecompressGuard(const DecompressGuard&) = delete;
    DecompressGuard& operator=(const DecompressGuard&) = delete;

  private:
    jpeg_decompress_struct& cinfo_;
};

} // namespace

JpegError::JpegError(const std::string& detail)
    : std::runtime_error(UserMessagePrefix + detail), detail_(detail) {}

QImage DecodeJpeg(const QByteArray& data) {
    jpeg_error_mgr errors{};
    jpeg_decompress_struct cinfo{};
    cinfo.err = jpeg_std_error(&errors);
    errors.error_exit = ThrowFormattedMessage;
    errors.emit_message = EmitMessage;
    jpeg_create_decompress(&cinfo);
    DecompressGuard guard(cinfo);

    MemorySource source;
    source.data = reinterpret_cast<const JOCTET*>(data.constData());
    source.size = static_cast<std::size_t>(data.size());
    source.init_source = InitSource;
    source.fill_input_buffer = FillInputBuffer;
    source.skip_input_data = SkipInputData;
    source.resync_to_restart = jpeg_resync_to_restart;
    source.term_source = TermSource;
    source.next_input_byte = nullptr;
    source.bytes_in_buffer = 0;
    cinfo.src = &source;

    ScanWork work{};
    work.progress_monitor = LimitScanWork;
    cinfo.progress = &work;

    jpeg_read_header(&cinfo, TRUE);
    // Checked before jpeg_start_decompress, which allocates libjpeg's buffers for the whole picture.
    if (cinfo.image_width > MaxSide || cinfo.image_height > MaxSide)
        throw JpegError("Bild zu groß (" + std::to_string(cinfo.image_width) + " × " +
                        std::to_string(cinfo.image_height) + " Pixel, höchstens " +
                        std::to_string(MaxJpegSide) + " × " + std::to_string(MaxJpegSide) + ")");
    cinfo.out_color_space = JCS_RGB; // also expands a greyscale stream
    jpeg_start_decompress(&cinfo);
    // Each row below is written as output_width × 3 bytes; anything else would overrun the picture.
    if (cinfo.output_components != RgbComponents)
        throw JpegError("unerwartete Zahl von Farbkomponenten (" + std::to_string(cinfo.output_components) +
                        ")");

    QImage image(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                 QImage::Format_RGB888);
    if (image.isNull())
        throw JpegError("zu wenig Speicher für das Bild");
    // One scan line at a time straight into the picture: QImage pads its rows to 4 bytes, so the
    // rows are not contiguous, but each row holds output_width × 3 bytes as libjpeg writes them.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        // Zero rows means the source suspended; ours never does, but looping on it would never end.
        if (jpeg_read_scanlines(&cinfo, &row, 1) == 0)
            throw JpegError("Dekodierung bleibt stehen");
    }
    jpeg_finish_decompress(&cinfo); // reads up to the end marker, so a missing EOI is noticed too
    return image;
}
