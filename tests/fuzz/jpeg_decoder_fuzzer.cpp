// libFuzzer target for the info page's decoder: any byte string must either decode to a picture
// within the decoder's limits or be refused with JpegError. Built with clang, AddressSanitizer and
// UndefinedBehaviorSanitizer by scripts/fuzz-decoder.sh; a crash, leak, sanitizer report, other
// exception, timeout or excess memory stops the run with the input saved.

#include "ui/jpeg_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No copy: the decoder reads the fuzzer's own buffer, so AddressSanitizer sees any read past it.
    const QByteArray stream =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage picture = DecodeJpeg(stream);
        // A picture that came back must be a real one within the limits the decoder promises.
        if (picture.isNull() || picture.format() != QImage::Format_RGB888 || picture.width() > MaxJpegSide ||
            picture.height() > MaxJpegSide)
            std::abort();
    } catch (const JpegError&) {
        // The expected answer to a damaged stream.
    }
    return 0;
}
