#include "model/rounding.h"
#include "plot/wu_line.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::uint32_t Black = 0;

TEST(WuLine, HorizontalSegment) {
    PlotBitmap plot = WhitePlot();
    DrawWuLine(plot, Black, 10.0, 100.0, 20.0, 100.0);
    // End pixels get the end gap 0.5: 255 · 0.5 = 127.5, which goes to 128 by either rule.
    EXPECT_EQ(plot.pixel(10, 100).r, 128);
    EXPECT_EQ(plot.pixel(20, 100).r, 128);
    for (int x = 11; x <= 19; ++x)
        EXPECT_EQ(plot.pixel(x, 100).r, 0) << x;
    for (int x = 9; x <= 21; ++x)
        EXPECT_TRUE(IsWhite(plot.pixel(x, 101))) << x;
    EXPECT_TRUE(IsWhite(plot.pixel(9, 100)));
    EXPECT_TRUE(IsWhite(plot.pixel(21, 100)));
}

TEST(WuLine, VerticalSegmentWalksTheRows) {
    PlotBitmap plot = WhitePlot();
    DrawWuLine(plot, Black, 50.0, 10.0, 50.0, 30.0);
    for (int y = 11; y <= 29; ++y)
        EXPECT_EQ(plot.pixel(50, y).g, 0) << y;
    EXPECT_TRUE(IsWhite(plot.pixel(51, 20)));
    EXPECT_TRUE(IsWhite(plot.pixel(50, 31)));
}

TEST(WuLine, PointSegmentDrawsOnlyItsEnds) {
    PlotBitmap plot = WhitePlot();
    DrawWuLine(plot, Black, 5.0, 5.0, 5.0, 5.0);
    // Both ends land on (5, 5) with gaps 0.5 each: 255 → 128 → 64.
    EXPECT_EQ(plot.pixel(5, 5).b, 64);
    EXPECT_TRUE(IsWhite(plot.pixel(6, 5)));
    EXPECT_TRUE(IsWhite(plot.pixel(5, 6)));
}

TEST(WuLine, SegmentFromLeftOfThePictureTouchesOnlyColumnsInside) {
    PlotBitmap plot = WhitePlot();
    const PlotPicture before = plot.image();
    DrawWuLine(plot, Black, -100.0, 370.0, 3.0, 360.0);
    for (int y = 0; y < PlotHeight; ++y)
        for (int x = 4; x < PlotWidth; ++x)
            ASSERT_EQ(plot.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    EXPECT_NE(plot.image(), before);
}

TEST(WuLine, BlendMixesTowardsTheLineColour) {
    PlotBitmap plot = WhitePlot();
    PlotBlended(plot, 1, 1, 0x0000FF, 0.25_ext); // red line, quarter weight
    EXPECT_EQ(plot.pixel(1, 1).r, 255);
    EXPECT_EQ(plot.pixel(1, 1).g, 191); // 0.75 · 255 = 191.25
    // Outside: ignored. pixel() reads white there whatever happens, so the whole buffer is
    // compared; a write at x = −1 would land on the last pixel of row 0.
    const PlotPicture before = plot.image();
    PlotBlended(plot, -1, 1, 0, 1);
    PlotBlended(plot, PlotWidth, 0, 0, 1);
    PlotBlended(plot, 0, PlotHeight, 0, 1);
    EXPECT_EQ(plot.image(), before);
    PlotBlended(plot, 2, 2, 0, 1.5_ext); // overshooting weight wraps to low 8 bits
    EXPECT_EQ(plot.pixel(2, 2).r, static_cast<int>(Round(-0.5_ext * 255)) & 0xFF);
}

// A blend exactly halfway goes to the even neighbour: 253 half-way to black is 126.5 → 126
// (away from zero would give 127).
TEST(WuLine, HalfwayBlendRoundsToEven) {
    PlotBitmap plot = WhitePlot();
    plot.setPixel(7, 7, {253, 253, 253});
    PlotBlended(plot, 7, 7, 0, 0.5_ext);
    EXPECT_EQ(plot.pixel(7, 7), (Rgb8{126, 126, 126}));
}

// A weight a hair above ½ that only extended precision holds: the double blend sees the tie
// 127.5 and would round it to 128, the exact blend lies below the half and gives 127. The
// blend must notice the tie and take the exact value.
TEST(WuLine, NearTieBlendTakesTheExtendedValue) {
    if constexpr (std::numeric_limits<long double>::digits <= std::numeric_limits<double>::digits)
        GTEST_SKIP() << "long double is no wider than double here";
    const long double weight = 0.5L + 4 * std::numeric_limits<long double>::epsilon();
    ASSERT_EQ(static_cast<double>(weight), 0.5);
    PlotBitmap plot = WhitePlot();
    PlotBlended(plot, 3, 3, 0, weight);
    EXPECT_EQ(plot.pixel(3, 3).r, static_cast<int>(Round((1 - Extended(weight)) * 255)));
    EXPECT_EQ(plot.pixel(3, 3).r, 127);
}

} // namespace
