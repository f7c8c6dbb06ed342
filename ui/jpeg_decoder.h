#pragma once

#include <QByteArray>
#include <QImage>

#include <stdexcept>
#include <string>

// A JPEG stream that libjpeg could not decode completely. what() names the failure in German with
// libjpeg's own (English) message appended; detail() is that message alone, for logs and tests.
// The window shows its own all-German sentence and logs the detail.
class JpegError : public std::runtime_error {
  public:
    explicit JpegError(const std::string& detail);
    const std::string& detail() const { return detail_; }

  private:
    std::string detail_;
};

// The largest picture accepted, in pixels along either side; the info picture is 839 × 806. A damaged
// or hostile header can claim up to 65500 × 65500, which is refused before anything is allocated.
inline constexpr int MaxJpegSide = 4096;

// The most scans accepted. A progressive stream refines the whole picture scan by scan, and a scan
// that codes nothing but end-of-band runs costs a few bytes while libjpeg still walks every block of
// the picture: thousands of such scans in a small file keep the decoder busy for minutes. libjpeg's
// standard progressive script has 10 scans; the info picture is baseline, a single scan.
inline constexpr int MaxJpegScans = 100;

// The most 8 × 8 blocks all scans together may code: ten passes over the largest colour picture
// (3 components of 512 × 512 blocks). libjpeg spends up to about 0.1 µs per block and scan, so this
// bounds any arrangement of scans to about a second, where the scan count alone would let 100 scans
// over every component of a 4096 × 4096 picture take seven. libjpeg's standard progressive script
// codes a 4:4:4 colour picture in under five such passes; a smaller picture may use all its
// MaxJpegScans.
inline constexpr long long MaxJpegScanBlocks = 10LL * 3 * (MaxJpegSide / 8) * (MaxJpegSide / 8);

// Decodes a baseline or progressive JFIF stream held in memory into an RGB888 picture.
// Throws JpegError for an empty, corrupt or truncated stream, or one beyond the limits above; a
// stream that libjpeg only warns about (damaged entropy data, missing end marker) counts as corrupt,
// so a half-grey picture is never returned.
QImage DecodeJpeg(const QByteArray& data);
