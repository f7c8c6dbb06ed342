#include "info_picture_layout.h"
#include "jpeg_decoder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>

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

} // namespace
