#include "tools/info_picture_layout.h"
#include "tools/jfif_writer.h"
#include "ui/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <string>

namespace {

// The committed picture, as the program reads it from its resources.
QByteArray InfoPicture() {
    QFile file(QStringLiteral(":/info.jpg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "resource :/info.jpg missing";
    return file.readAll();
}

// JPEG at quality 92 moves flat colours by a step or two and smears a one-pixel black line a little.
constexpr int FlatTolerance = 3;
constexpr int DarkBelow = 100;

bool NearBackground(QRgb c) {
    const QRgb bg = InfoPage::Background;
    return std::abs(qRed(c) - qRed(bg)) <= FlatTolerance &&
           std::abs(qGreen(c) - qGreen(bg)) <= FlatTolerance &&
           std::abs(qBlue(c) - qBlue(bg)) <= FlatTolerance;
}

bool Dark(QRgb c) {
    return qRed(c) < DarkBelow && qGreen(c) < DarkBelow && qBlue(c) < DarkBelow;
}

TEST(JpegDecoder, DecodesTheInfoPicture) {
    const QImage page = DecodeJpeg(InfoPicture());
    ASSERT_EQ(page.size(), QSize(InfoPage::Width, InfoPage::Height));

    const int w = page.width(), h = page.height();
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_TRUE(NearBackground(page.pixel(corner)))
            << corner.x() << "," << corner.y() << ": " << std::hex << page.pixel(corner);

    // The rule under the title runs from margin to margin.
    for (const int x : {InfoPage::Margin + 1, w / 2, w - InfoPage::Margin - 2})
        EXPECT_TRUE(Dark(page.pixel(x, InfoPage::RuleY))) << "rule at x = " << x;
    EXPECT_TRUE(NearBackground(page.pixel(InfoPage::Margin / 2, InfoPage::RuleY)))
        << "rule starts at the margin";

    // The title: dark glyphs between the cap line and the baseline, centred on the page.
    int left = w, right = -1;
    for (int y = InfoPage::TitleBaseline - InfoPage::TitlePixelSize / 2; y < InfoPage::TitleBaseline; ++y)
        for (int x = 0; x < w; ++x)
            if (Dark(page.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right) << "no title found";
    EXPECT_GT(right - left, w / 2) << "the title spans most of the width";
    EXPECT_NEAR(left, w - 1 - right, 4) << "the title is centred";
}

// Damaged streams, each with the part of libjpeg it exercises.
struct DamagedStream {
    const char* name;
    std::function<QByteArray(QByteArray)> damage;
};

// Names the case in test listings instead of dumping the struct's bytes.
void PrintTo(const DamagedStream& stream, std::ostream* out) {
    *out << stream.name;
}

// Offset of the first marker 0xFF code, or -1.
qsizetype FindMarker(const QByteArray& jpeg, unsigned char code) {
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i)
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == code)
            return i;
    return -1;
}

// Writes bytes at an offset from a marker; fails the test if the picture lacks the marker.
QByteArray Patch(QByteArray jpeg, unsigned char marker, qsizetype offset, QByteArray bytes) {
    const qsizetype at = FindMarker(jpeg, marker);
    EXPECT_GE(at, 0) << "marker 0x" << std::hex << int(marker) << " missing";
    if (at >= 0)
        jpeg.replace(at + offset, bytes.size(), bytes);
    return jpeg;
}

QByteArray RandomBytes(qsizetype count) {
    std::mt19937 random(4);
    QByteArray bytes(count, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random() & 0xFF);
    return bytes;
}

constexpr unsigned char SOF0 = 0xC0, DHT = 0xC4, SOS = 0xDA;

const DamagedStream DamagedCases[] = {
    {"Empty", [](QByteArray) { return QByteArray(); }},
    // The scan stops in the middle: the source runs dry while decoding rows.
    {"CutAtHalf", [](QByteArray j) { return j.left(j.size() / 2); }},
    // Every pixel is there but the end marker is not: only jpeg_finish_decompress can notice.
    {"CutBeforeEndMarker", [](QByteArray j) { return j.left(j.size() - 2); }},
    // Header cut inside the Huffman tables.
    {"CutInHeader", [](QByteArray j) { return j.left(FindMarker(j, DHT) + 10); }},
    {"StartMarkerFlipped",
     [](QByteArray j) {
         j[1] = static_cast<char>(~j[1]);
         return j;
     }},
    // SOF0: length(2) precision(1) height(2) — a zero height is refused by the frame header reader.
    {"FrameHeightZero", [](QByteArray j) { return Patch(j, SOF0, 5, QByteArray(2, '\0')); }},
    // DHT: length(2) class/id(1) then 16 code counts; all 0xFF overflow the 256 possible symbols.
    {"HuffmanCountsFlipped", [](QByteArray j) { return Patch(j, DHT, 5, QByteArray(16, '\xFF')); }},
    // SOS: length(2) component count(1) then the first component id, which no frame component has.
    {"ScanComponentIdFlipped", [](QByteArray j) { return Patch(j, SOS, 5, QByteArray(1, '\x7F')); }},
    // A restart marker in the first quarter of the entropy data: the scan ends far too early.
    {"MarkerInEntropyData",
     [](QByteArray j) {
         const qsizetype sos = FindMarker(j, SOS);
         j.replace(sos + (j.size() - sos) / 4, 2, QByteArray("\xFF\xD3", 2));
         return j;
     }},
    // Random bytes where the entropy data should be.
    {"GarbageEntropyData",
     [](QByteArray j) {
         const qsizetype sos = FindMarker(j, SOS);
         const qsizetype dataStart = sos + 2 + ((uchar(j[sos + 2]) << 8) | uchar(j[sos + 3]));
         return j.left(dataStart) + RandomBytes(j.size() - dataStart);
     }},
    {"Garbage", [](QByteArray j) { return RandomBytes(j.size()); }},
};

class DamagedStreams : public testing::TestWithParam<DamagedStream> {};

TEST_P(DamagedStreams, ThrowJpegErrorWithAMessage) {
    const QByteArray damaged = GetParam().damage(InfoPicture());
    try {
        DecodeJpeg(damaged);
        FAIL() << "decoded without error";
    } catch (const JpegError& e) {
        EXPECT_FALSE(e.detail().empty());
        EXPECT_NE(std::string(e.what()).find(e.detail()), std::string::npos) << e.what();
        std::cout << "  " << e.what() << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedStreams, testing::ValuesIn(DamagedCases),
                         [](const testing::TestParamInfo<DamagedStream>& info) { return info.param.name; });

// Valid streams at and just past the decoder's limits, written with the generator's own compressor.
struct LimitCase {
    const char* name;
    std::function<QByteArray()> stream;
    std::optional<QSize> decodedSize; // empty: refused with a detail containing `refusal`
    const char* refusal;
};

void PrintTo(const LimitCase& limit, std::ostream* out) {
    *out << limit.name;
}

// A picture with some detail in it, so that every scan of a progressive stream carries data.
QImage Ramp(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 0xFF));
    return picture;
}

QByteArray Baseline(int width, int height) {
    return EncodeJfif(Ramp(width, height));
}

QByteArray GreyWithScans(int scans, const QImage& picture = Ramp(16, 16)) {
    JfifSettings settings;
    settings.greyscale = true;
    settings.scans = GreyScanScript(scans);
    return EncodeJfif(picture, settings);
}

// Every scan of a greyscale picture of the largest size codes all its blocks, so the work budget is
// reached after a whole number of scans. A flat picture is quick to write; its scans still code
// every block (as end-of-band runs).
QImage LargestFlatPicture() {
    QImage picture(MaxJpegSide, MaxJpegSide, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    return picture;
}
constexpr long long LargestGreyBlocks = (MaxJpegSide / 8) * (MaxJpegSide / 8);
constexpr int ScansAtTheWorkLimit = static_cast<int>(MaxJpegScanBlocks / LargestGreyBlocks);
static_assert(ScansAtTheWorkLimit * LargestGreyBlocks == MaxJpegScanBlocks &&
                  ScansAtTheWorkLimit < MaxJpegScans,
              "the work limit falls between two scans of the largest grey picture, below the scan limit");

// Thin strips keep the long side at the limit cheap to write and decode, also under valgrind.
constexpr int Strip = 8;
constexpr int HugeSide = 65500; // the largest size a JPEG frame header can hold that libjpeg accepts
const char* const TooLarge = "zu groß";
const char* const TooManyScans = "zu viele Scans";
const char* const TooMuchScanWork = "zu viel Arbeit in den Scans";

const LimitCase LimitCases[] = {
    {"WidestAccepted", [] { return Baseline(MaxJpegSide, Strip); }, QSize(MaxJpegSide, Strip), nullptr},
    {"OnePixelTooWide", [] { return Baseline(MaxJpegSide + 1, Strip); }, std::nullopt, TooLarge},
    {"TallestAccepted", [] { return Baseline(Strip, MaxJpegSide); }, QSize(Strip, MaxJpegSide), nullptr},
    {"OnePixelTooTall", [] { return Baseline(Strip, MaxJpegSide + 1); }, std::nullopt, TooLarge},
    // A small stream whose header claims a giant picture: refused before libjpeg allocates its buffers.
    {"HeaderClaimsHugePicture",
     [] {
         QByteArray bytes(4, '\0');
         bytes[0] = bytes[2] = static_cast<char>(HugeSide >> 8);
         bytes[1] = bytes[3] = static_cast<char>(HugeSide & 0xFF);
         // SOF0: length(2) precision(1) height(2) width(2)
         return Patch(Baseline(Strip, Strip), SOF0, 5, bytes);
     },
     std::nullopt, TooLarge},
    {"ScansAtTheLimit", [] { return GreyWithScans(MaxJpegScans); }, QSize(16, 16), nullptr},
    {"OneScanTooMany", [] { return GreyWithScans(MaxJpegScans + 1); }, std::nullopt, TooManyScans},
    // Fewer scans, but each over the largest picture: the work in blocks is what stops this one.
    {"ScanWorkAtTheLimit", [] { return GreyWithScans(ScansAtTheWorkLimit, LargestFlatPicture()); },
     QSize(MaxJpegSide, MaxJpegSide), nullptr},
    {"ScanWorkOneScanOver", [] { return GreyWithScans(ScansAtTheWorkLimit + 1, LargestFlatPicture()); },
     std::nullopt, TooMuchScanWork},
};

// The scan-limit cases rest on the writer producing exactly the scans asked for. Entropy data never
// holds 0xFF 0xDA (a 0xFF there is always followed by 0x00), so each occurrence is one scan header.
TEST(GreyScanScript, WritesExactlyTheScansAskedFor) {
    for (const int scans : {1, 2, AcCoefficients + 1, MaxJpegScans + 1, MaxGreyScans})
        EXPECT_EQ(GreyWithScans(scans).count(QByteArray("\xFF\xDA", 2)), scans);
}

class Limits : public testing::TestWithParam<LimitCase> {};

TEST_P(Limits, DecodeUpToTheLimitAndRefuseBeyond) {
    const LimitCase& limit = GetParam();
    try {
        const QImage picture = DecodeJpeg(limit.stream());
        ASSERT_TRUE(limit.decodedSize) << "decoded to " << picture.width() << " × " << picture.height();
        EXPECT_EQ(picture.size(), *limit.decodedSize);
    } catch (const JpegError& e) {
        ASSERT_FALSE(limit.decodedSize) << "refused: " << e.what();
        EXPECT_NE(e.detail().find(limit.refusal), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(, Limits, testing::ValuesIn(LimitCases),
                         [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

} // namespace
