#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <vector>

#include <jpeglib.h>

// How a picture is compressed. The defaults are the info picture's: baseline, quality 92, optimised
// Huffman tables, no chroma subsampling, 96 dpi. The other fields write the kinds of stream the
// decoder must also cope with (the fuzzing seeds and the decoder's limit tests use them).
struct JfifSettings {
    // High enough that the info page's serif hairlines survive; the page is mostly flat background,
    // so the file stays small.
    int quality = 92;
    bool greyscale = false;
    // 2 × 2 chroma subsampling (4:2:0), the common camera layout; off keeps full colour resolution.
    bool subsampleChroma = false;
    // libjpeg's standard progressive script (10 scans in colour, 6 in grey).
    bool progressive = false;
    // A progressive script of its own; overrides `progressive` when not empty.
    std::vector<jpeg_scan_info> scans;
    bool arithmeticCoding = false;
    // A restart marker after every so many MCUs; 0 writes none.
    unsigned restartInterval = 0;
};

// Compresses a picture into a JFIF stream with libjpeg's classic API. Fixed settings and no timestamp
// anywhere, so the same picture and library give the same bytes. Throws std::runtime_error with
// libjpeg's message if the settings are refused (a scan script that breaks the JPEG rules, say).
QByteArray EncodeJfif(const QImage& picture, const JfifSettings& settings = {});

// A greyscale progressive script of exactly `count` scans (2 ≤ count ≤ MaxGreyScans): one DC scan,
// then the AC coefficients one at a time, each sent in as many bit planes (successive approximation)
// as needed to reach the count. Lets a test build a valid stream with any number of scans.
std::vector<jpeg_scan_info> GreyScanScript(int count);
inline constexpr int AcCoefficients = 63;
inline constexpr int MaxBitPlanes = 11; // the compressor allows Al ≤ 10 for 8-bit samples
inline constexpr int MaxGreyScans = 1 + AcCoefficients * MaxBitPlanes;
