// The parameter bars' geometry, worked out by hand from the style's integer formulas: arrows
// 14 px, a 26 px thumb, the rest of the 241 px bar (213 px) its track and 187 px its travel.
#include "session/scroll_bar_geometry.h"

#include <gtest/gtest.h>

namespace {
bool operator==(const LayoutRect& a, const LayoutRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

TEST(ScrollBarGeometry, PartsOfTheWindowsBars) {
    for (Parameter p : AllParameters) {
        const ScrollBarGeometry bar = WindowBarGeometry(p);
        EXPECT_TRUE(bar.lessArrow() == (LayoutRect{0, 0, 14, 12}));
        EXPECT_TRUE(bar.moreArrow() == (LayoutRect{227, 0, 14, 12}));
        EXPECT_TRUE(bar.groove() == (LayoutRect{14, 0, 213, 12}));
        // A page of 1 or 10 steps would give a thumb of one or two pixels: the minimum holds.
        EXPECT_EQ(bar.thumbLength(), 26);
        EXPECT_EQ(bar.travel(), 187);
    }
}

TEST(ScrollBarGeometry, ThumbPositions) {
    const struct {
        Parameter bar;
        int position;
        int left;
        const char* why;
    } cases[] = {
        {Parameter::SlitCount, 1, 14, "the minimum at the track's start"},
        {Parameter::SlitCount, 2, 16, "1·187/99 = 1.89 px: 1 whole pixel a step, then 88/99 rounds up"},
        {Parameter::SlitCount, 50, 107, "49·187/99 = 92.56 → 93"},
        {Parameter::SlitCount, 100, 201, "the maximum at the track's end: 14 + 187"},
        {Parameter::SlitCount, 0, 14, "below the range: held at the start"},
        {Parameter::GratingConstant, 700, 79, "690·187/1990 = 64.84 → 65, more steps than pixels"},
        {Parameter::GratingConstant, 2000, 201, "the maximum"},
        {Parameter::SlitWidth, 3, 15, "1·187/198 = 0.94 → 1"},
        {Parameter::Wavelength, 633, 144, "243·187/350 = 129.83 → 130"},
    };
    for (const auto& c : cases) {
        const LayoutRect thumb = WindowBarGeometry(c.bar).thumb(c.position);
        EXPECT_EQ(thumb.x, c.left) << c.why;
        EXPECT_EQ(thumb.width, 26) << c.why;
    }
}

TEST(ScrollBarGeometry, DraggedThumbPositions) {
    const struct {
        Parameter bar;
        int x, grabOffset;
        int position;
        const char* why;
    } cases[] = {
        {Parameter::SlitCount, 16 + 13, 13, 2, "the N = 2 thumb taken at its middle stays at 2"},
        {Parameter::SlitCount, 15, 0, 2, "1 px into the track: 1·99/187 = 0.53 → 2"},
        {Parameter::SlitCount, 14, 0, 1, "at the track's start"},
        {Parameter::SlitCount, 5, 0, 1, "left of the track: the minimum"},
        {Parameter::SlitCount, 14 + 186, 0, 99, "one pixel short of the end: 186·99/187 = 98.47 → 98 steps"},
        {Parameter::SlitCount, 400, 20, 100, "far right of the bar: the maximum"},
        {Parameter::GratingConstant, 14 + 65, 0, 702,
         "65·1990/187 = 691.71 → 692 steps: 10 a pixel, then 65·120/187"},
        {Parameter::GratingConstant, 14 + 1, 0, 21, "1·1990/187 = 10.64 → 11 steps"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowBarGeometry(c.bar).draggedPosition(c.x, c.grabOffset), c.position) << c.why;
}

TEST(ScrollBarGeometry, ShortBarsAndEmptyRanges) {
    const ScrollBarMetrics metrics{14, 26};
    // A bar shorter than two arrows squeezes them to half its width each; its track still leaves
    // the full extent at each end, so the thumb has no room to move.
    const ScrollBarGeometry narrow(20, 12, 1, 100, 1, metrics);
    EXPECT_TRUE(narrow.lessArrow() == (LayoutRect{0, 0, 10, 12}));
    EXPECT_TRUE(narrow.moreArrow() == (LayoutRect{10, 0, 10, 12}));
    EXPECT_EQ(narrow.draggedPosition(15, 0), 1);
    // A range of one position fills the track with the thumb.
    const ScrollBarGeometry single(241, 12, 5, 5, 1, metrics);
    EXPECT_EQ(single.thumbLength(), 213);
    EXPECT_EQ(single.thumb(5).x, 14);
    EXPECT_EQ(single.draggedPosition(100, 0), 5);
    // A page as large as the range gives half the track.
    const ScrollBarGeometry paged(241, 12, 0, 100, 100, metrics);
    EXPECT_EQ(paged.thumbLength(), 106);
}
