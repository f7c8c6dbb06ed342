// The program's Wu line, which works in double precision under an error bound, against the
// line computed straightforwardly in extended precision (tests/reference): the same pixels,
// segment by segment, over hard cases and random ones. Under the software extended type
// (tests/soft) the same comparison holds with the page's arithmetic.
#include "plot/wu_line.h"
#include "tests/plot_fixture.h"
#include "tests/reference/reference_curves.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Blue = 0xFF0000;
// Odd and even components, so that a coverage of ½ puts some blends on a tie and others not.
constexpr std::uint32_t Mixed = 0x2A7F15;
constexpr std::uint32_t Colours[] = {Black, Blue, Mixed};

struct Segment {
    double x0, y0, x1, y1;
    const char* why;
};

// Every pixel a different grey-ish colour, odd and even, as the background picture and
// earlier curves leave it.
PlotPicture NoisyPicture(unsigned seed) {
    PlotPicture picture(PlotWidth, PlotHeight, {255, 255, 255});
    std::mt19937 random(seed);
    for (int y = 0; y < PlotHeight; ++y)
        for (int x = 0; x < PlotWidth; ++x)
            picture.setPixel(x, y,
                             {static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                              static_cast<int>(random() % 256)});
    return picture;
}

std::string FirstDifference(const PlotPicture& got, const PlotPicture& want) {
    for (int y = 0; y < PlotHeight; ++y)
        for (int x = 0; x < PlotWidth; ++x)
            if (got.pixel(x, y) != want.pixel(x, y)) {
                const Rgb8 g = got.pixel(x, y), w = want.pixel(x, y);
                std::ostringstream text;
                text << "pixel (" << x << ", " << y << "): " << g.r << "," << g.g << "," << g.b
                     << " instead of " << w.r << "," << w.g << "," << w.b;
                return text.str();
            }
    return "same pixels";
}

// Draws the segments one after the other on both pictures, as a curve does (later segments
// blend over the end pixels of earlier ones), and compares after each.
void ExpectSameLines(const PlotPicture& background, const std::vector<Segment>& segments,
                     std::uint32_t colour) {
    PlotBitmap program(background), reference(background);
    for (const Segment& s : segments) {
        DrawWuLine(program, colour, s.x0, s.y0, s.x1, s.y1);
        ReferenceDrawWuLine(reference, colour, s.x0, s.y0, s.x1, s.y1);
        ASSERT_EQ(program.image(), reference.image())
            << s.why << ": (" << s.x0 << ", " << s.y0 << ") – (" << s.x1 << ", " << s.y1 << "), colour "
            << colour << "; " << FirstDifference(program.image(), reference.image());
    }
}

const std::vector<Segment> HardSegments = {
    {10, 100, 11, 101.25, "a curve step between columns, whole-numbered row: exact end gaps ½"},
    {10, 100, 11, 100, "a level step on a whole row: each end pixel's coverage is exactly ½"},
    {10, 100.5, 11, 101.5, "45°: |dy| = |dx| exactly, steepness not settled by the double differences"},
    {0, 0.1, 100, 100.1, "near 45°: the rounded differences lie within their roundings of each other"},
    {500, 10.3, 501, 390.7, "a steep step over 380 rows, where the walked intercept's error grows"},
    {502.75, 11.1, 501.2, 398.9, "steep and leaning back, ends not on columns"},
    {773, 64.5, 774, 369.5,
     "steep over 305 rows: the double walk drifts from the extended one by more "
     "than a blend's tie margin, which must widen with it"},
    {513, 166.5, 515, -15.5, "the same drift walking upwards"},
    {300, 20, 302, 276, "gradient 1/128: the intercept reaches the whole column 301 exactly"},
    {100, 10, 110, 40, "gradient 1/3: the walk ends a hair either side of each whole column"},
    {100, 40, 110, 10, "gradient −1/3, walked upwards"},
    {20, 50, 83, 57, "level, gradient 1/9: the intercept passes whole rows after 9, 18, … steps"},
    {-3, 10, 1, 266, "steep across column 0: whole and negative intercepts, negative coverages"},
    {10, -0.5, 30, -0.25, "level just above the picture: row 0 gets the negative fractional part"},
    {400, -5.5, 401, 3.25, "steep through row 0 from above"},
    {5.25, 7.75, 5.25, 7.75, "a point: dx = 0 becomes 10⁻⁵, both ends on one pixel"},
    {50, 10.5, 50, 300.25, "vertical: gradient 0, a whole-numbered intercept throughout"},
    {10.5, 20.5, 13.5, 21.5, "ends at exact halves: x + ½ whole, rounding to even"},
    {11.5, 20.5, 12.5, 20.5, "ends at exact halves, level"},
    {60.5, 120.5, 61.25, 300.5, "steep with both rows at halves: gaps 1 and 0"},
    {-100, 370, 1, 200.3, "the main curve's start left of the picture"},
    {-239.97454, 300.3, 1, 250.1, "the overlay's start, far left, not on a column"},
    {0.3, 100.2, 999.7, 100.9, "level across the whole picture: a thousand steps of accumulation"},
    {0.3, 0.2, 3.7, 399.9, "steep across all rows"},
    {700, 398.9, 701, 401.5, "steep through the bottom edge"},
    {998.6, 50, 1001.4, 52, "level through the right edge"},
    {10, 0x1p-55, 11, 0x1p-55,
     "row 2⁻⁵⁵: one minus its fraction is 1 in double, not in extended, and the end "
     "coverage ½ lies a hair below ½"},
    {9.75, 1 - 2.0 / 3, 11, 1 - 2.0 / 3,
     "gap ¾ times the rounded ⅔: the product rounds to ½ in double, "
     "in extended it stays below"},
    {7, 1e-300, 8, 3, "a row too small for the double bounds: the extended line throughout"},
    {0x1p31, 5, 0x1p31 + 2, 6, "coordinates beyond 2³⁰: the extended line throughout"},
};

// Over white, over noise, and over an odd grey, where a blend at ½ is a tie that goes down to
// the even integer while a coverage a hair below ½ goes up.
TEST(WuLineIdentity, HardSegments) {
    const PlotPicture backgrounds[] = {WhitePicture(), NoisyPicture(1),
                                       PlotPicture(PlotWidth, PlotHeight, {253, 253, 253})};
    for (const PlotPicture& background : backgrounds)
        for (const std::uint32_t colour : Colours)
            for (const Segment& s : HardSegments)
                ExpectSameLines(background, {s}, colour);
}

// The same hard segments drawn as one curve: each blends over the pixels of those before.
TEST(WuLineIdentity, HardSegmentsOverEachOther) {
    for (const std::uint32_t colour : Colours) {
        ExpectSameLines(WhitePicture(), HardSegments, colour);
        ExpectSameLines(NoisyPicture(2), HardSegments, colour);
    }
}

// Rows as the curves give them: mostly arbitrary doubles, sometimes whole, halves, or quarters.
double RandomRow(std::mt19937_64& random) {
    std::uniform_real_distribution<double> row(-20, 420);
    const double r = row(random);
    switch (random() % 8) {
    case 0:
        return std::round(r);
    case 1:
        return std::round(r) + 0.5;
    case 2:
        return std::round(4 * r) / 4;
    default:
        return r;
    }
}

// Curves as polylines column by column with random heights (steep and level steps, short and
// long), and free segments with ends anywhere around the picture.
TEST(WuLineIdentity, RandomSegments) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> anywhere(-50, 1050);
    for (int round = 0; round < 12; ++round) {
        std::vector<Segment> curve;
        double x = -100, y = RandomRow(random);
        const int stride = 1 + static_cast<int>(random() % 3);
        for (int column = static_cast<int>(random() % 40); column < PlotWidth; column += stride) {
            const double next = random() % 3 == 0 ? y + std::uniform_real_distribution<double>(-1, 1)(random)
                                                  : RandomRow(random);
            curve.push_back({x, y, static_cast<double>(column), next, "curve step"});
            x = column;
            y = next;
        }
        for (int i = 0; i < 60; ++i)
            curve.push_back(
                {anywhere(random), RandomRow(random), anywhere(random), RandomRow(random), "free segment"});
        ExpectSameLines(round % 2 ? WhitePicture() : NoisyPicture(round), curve, Colours[round % 3]);
    }
}

} // namespace
