// The committed plot background and icon: that they are what tools/make_pictures draws now,
// and that the drawing has the geometry the plot relies on (axis row 370, axis column 500, the
// tick columns of the 5° steps, labels centred under their ticks, the caption's place).

#include "tools/pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;

struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "columns " << b.left << "–" << b.right << ", rows " << b.top << "–" << b.bottom;
}

bool Contains(const Box& b, int x, int y) {
    return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}

// Bounding box of the black pixels inside region (left > right when there are none).
Box InkBox(const QImage& image, const Box& region) {
    Box ink{region.right + 1, region.bottom + 1, region.left - 1, region.top - 1};
    for (int y = region.top; y <= region.bottom; ++y)
        for (int x = region.left; x <= region.right; ++x)
            if (image.pixel(x, y) == Black)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
    return ink;
}

// The glyphs of a text, found as runs of columns with ink separated by blank columns.
std::vector<Box> GlyphBoxes(const QImage& image, const Box& text) {
    std::vector<Box> glyphs;
    for (int x = text.left; x <= text.right; ++x) {
        const Box column = InkBox(image, {x, text.top, x, text.bottom});
        if (column.left > column.right)
            continue;
        if (!glyphs.empty() && glyphs.back().right == x - 1)
            glyphs.back() = {glyphs.back().left, std::min(glyphs.back().top, column.top), x,
                             std::max(glyphs.back().bottom, column.bottom)};
        else
            glyphs.push_back(column);
    }
    return glyphs;
}

QImage Background() {
    return QImage(":/background.png").convertToFormat(QImage::Format_RGB32);
}

// Ticks every 5°: column 500 + 118·k, 118 being 5° at 1351.35 columns per radian, rounded.
struct Tick {
    const char* label;
    int column;
    int lastRow;  // the ticks under −5° and 0° are one row shorter
    int labelTop; // the zero hangs three rows higher than the other labels
};
const Tick Ticks[] = {
    {"-20", 28, 378, 383}, {"-15", 146, 378, 383}, {"-10", 264, 378, 383}, {"-5", 382, 377, 383},
    {"0", 500, 377, 380},  {"5", 618, 378, 383},   {"10", 736, 378, 383},  {"15", 854, 378, 383},
};
constexpr int AxisRow = 370;
constexpr int AxisColumn = 500;
constexpr int AxisColumnLastRow = 377;
constexpr int DigitWidth = 7;
constexpr int DigitHeight = 12;
constexpr int MinusWidth = 4;
constexpr int MinusRow = 391;
constexpr Box CaptionBox{868, 377, 942, 390};

// Columns either side of a tick searched for its label: past the widest label (21 columns),
// short of the caption.
constexpr int LabelSearchHalfWidth = 13;
constexpr int LabelRegionTop = 379;

} // namespace

TEST(Pictures, CommittedFilesAreWhatTheGeneratorDraws) {
    const struct {
        const char* resource;
        QImage drawn;
    } cases[] = {{":/background.png", BackgroundPicture()}, {":/icon.png", IconPicture()}};
    for (const auto& [resource, drawn] : cases) {
        SCOPED_TRACE(resource);
        QFile file(resource);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        // IHDR: bit depth 8 and colour type 2, plain RGB with 24 bits per pixel.
        ASSERT_GT(png.size(), 26);
        EXPECT_EQ(png.mid(12, 4), "IHDR");
        EXPECT_EQ(png[24], 8);
        EXPECT_EQ(png[25], 2);

        const QImage committed = QImage::fromData(png).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(committed == drawn.convertToFormat(QImage::Format_RGB32))
            << "the committed picture is out of date: run make_pictures resources";
    }
}

TEST(BackgroundPicture, IsBlackOnWhiteWithInkOnlyOnTheAxisDrawing) {
    const QImage image = Background();
    ASSERT_EQ(image.size(), QSize(1000, 400));

    std::vector<Box> drawing{
        {0, AxisRow, 999, AxisRow}, {AxisColumn, 0, AxisColumn, AxisColumnLastRow}, CaptionBox};
    for (const Tick& t : Ticks) {
        drawing.push_back({t.column, AxisRow + 1, t.column, t.lastRow});
        drawing.push_back({t.column - 10, t.labelTop, t.column + 10, t.labelTop + DigitHeight - 1});
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == White || p == Black) << "grey or colour at " << x << ", " << y;
            if (p == Black) {
                const bool expected = std::any_of(drawing.begin(), drawing.end(),
                                                  [&](const Box& b) { return Contains(b, x, y); });
                ASSERT_TRUE(expected) << "stray ink at " << x << ", " << y;
            }
        }
}

TEST(BackgroundPicture, AxesAndTicks) {
    const QImage image = Background();
    ASSERT_EQ(image.size(), QSize(1000, 400));

    for (int x = 0; x < image.width(); ++x)
        ASSERT_EQ(image.pixel(x, AxisRow), Black) << "axis row, column " << x;

    // Just under the axis line, ink marks exactly the ticks: no tick at +20°.
    std::set<int> tickColumns, underAxis;
    for (const Tick& t : Ticks)
        tickColumns.insert(t.column);
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, AxisRow + 1) == Black)
            underAxis.insert(x);
    EXPECT_EQ(underAxis, tickColumns);

    struct Line {
        std::string what;
        int column, firstRow, lastRow;
    };
    std::vector<Line> lines{{"vertical axis", AxisColumn, 0, AxisColumnLastRow}};
    for (const Tick& t : Ticks)
        lines.push_back({std::string("tick ") + t.label, t.column, AxisRow + 1, t.lastRow});

    for (const Line& l : lines) {
        SCOPED_TRACE(l.what);
        for (int y = l.firstRow; y <= l.lastRow; ++y)
            ASSERT_EQ(image.pixel(l.column, y), Black) << "row " << y;
        // It ends on its last row and leaves the row above the labels white.
        for (int y = l.lastRow + 1; y <= LabelRegionTop; ++y)
            EXPECT_EQ(image.pixel(l.column, y), White) << "row " << y;
        // One pixel wide.
        const int middle = (l.firstRow + l.lastRow) / 2;
        EXPECT_EQ(image.pixel(l.column - 1, middle), White);
        EXPECT_EQ(image.pixel(l.column + 1, middle), White);
    }
}

TEST(BackgroundPicture, LabelsAreCentredUnderTheirTicks) {
    const QImage image = Background();
    ASSERT_EQ(image.size(), QSize(1000, 400));

    for (const Tick& t : Ticks) {
        SCOPED_TRACE(t.label);
        const Box region{t.column - LabelSearchHalfWidth, LabelRegionTop, t.column + LabelSearchHalfWidth,
                         image.height() - 1};
        const Box ink = InkBox(image, region);
        EXPECT_EQ(ink.left + ink.right, 2 * t.column) << ink;

        // Each character on its own: the minus a 4-pixel dash on row 391, each digit 7 × 12 from
        // the label's top row; between them blank columns.
        const std::vector<Box> glyphs = GlyphBoxes(image, ink);
        const std::string text = t.label;
        ASSERT_EQ(glyphs.size(), text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            SCOPED_TRACE(i);
            const Box& g = glyphs[i];
            if (text[i] == '-') {
                EXPECT_EQ(g.right - g.left + 1, MinusWidth);
                EXPECT_EQ(g.top, MinusRow);
                EXPECT_EQ(g.bottom, MinusRow);
            } else {
                EXPECT_EQ(g.right - g.left + 1, DigitWidth);
                EXPECT_EQ(g.top, t.labelTop);
                EXPECT_EQ(g.bottom, t.labelTop + DigitHeight - 1);
            }
        }
    }
}

TEST(BackgroundPicture, CaptionInPlaceOfThePlusTwentyLabel) {
    const QImage image = Background();
    ASSERT_EQ(image.size(), QSize(1000, 400));
    // Everything right of the +15° label and below the axis.
    const Box region{Ticks[7].column + LabelSearchHalfWidth + 1, AxisRow + 1, image.width() - 1,
                     image.height() - 1};
    EXPECT_EQ(InkBox(image, region), CaptionBox);
}

TEST(IconPicture, FiveBrightSlitsInADarkFramedField) {
    const QImage icon = QImage(":/icon.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));

    const int slitLeftColumns[] = {5, 10, 15, 20, 25};
    constexpr int slitWidth = 2, slitTop = 4, slitBottom = 27;
    auto inSlit = [&](int x, int y) {
        return y >= slitTop && y <= slitBottom &&
               std::any_of(std::begin(slitLeftColumns), std::end(slitLeftColumns),
                           [&](int left) { return x >= left && x < left + slitWidth; });
    };

    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = icon.pixel(x, y);
            const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
            const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            if (x == 0 || y == 0 || x == 31 || y == 31) {
                EXPECT_GE(lo, 200) << "pale frame";
            } else if (inSlit(x, y)) {
                EXPECT_EQ(lo, hi) << "grey slit";
                EXPECT_GE(lo, 160) << "light slit";
            } else {
                EXPECT_LE(hi, 32) << "near-black field";
            }
        }
}
