#include "tools/pixel_font.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// One blank column between neighbouring glyphs; wider gaps are blank columns in the glyphs.
constexpr int GlyphSpacing = 1;

const Glyph& GlyphOf(const PixelFont& font, char ch) {
    const auto it =
        std::find_if(font.glyphs.begin(), font.glyphs.end(), [ch](const Glyph& g) { return g.ch == ch; });
    if (it == font.glyphs.end())
        throw std::invalid_argument(std::string("no glyph for '") + ch + "'");
    return *it;
}

int GlyphWidth(const Glyph& g) {
    return static_cast<int>(g.rows.front().size());
}

} // namespace

// The tick labels: the digits fill their full 7 × 12 cell so that each label's ink is as wide
// as its text. The minus is a dash on the ninth row of the line; its blank fifth column makes
// the gap to the digit two columns, which keeps every label an odd number of columns wide so
// it centres exactly on its tick.
const PixelFont LabelFont{{
    {'-', 8, {"####."}},
    {'0',
     0,
     {"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#",
      "#.....#", ".#...#.", "..###.."}},
    {'1',
     0,
     {"...#...", "..##...", ".#.#...", "#..#...", "...#...", "...#...", "...#...", "...#...", "...#...",
      "...#...", "...#...", "#######"}},
    {'2',
     0,
     {"..###..", ".#...#.", "#.....#", "......#", "......#", ".....#.", "....#..", "...#...", "..#....",
      ".#.....", "#......", "#######"}},
    {'5',
     0,
     {"#######", "#......", "#......", "#......", "#.###..", "##...#.", "......#", "......#", "......#",
      "#.....#", ".#...#.", "..###.."}},
}};

// The caption line is 14 rows: the parentheses fill it, capitals and tall letters take rows
// 2–11, small letters rows 5–11, and the descender of g rows 12–13.
const PixelFont CaptionFont{{
    {'W',
     2,
     {"#.........#", "#.........#", "#.........#", ".#...#...#.", ".#...#...#.", ".#..#.#..#.", ".#..#.#..#.",
      "..#.#.#.#..", "..#.#.#.#..", "...#...#..."}},
    {'i', 3, {"#", ".", "#", "#", "#", "#", "#", "#", "#"}},
    {'n', 5, {"#.###.", "##...#", "#....#", "#....#", "#....#", "#....#", "#....#"}},
    {'k',
     2,
     {"#.....", "#.....", "#.....", "#....#", "#...#.", "#..#..", "###...", "#..#..", "#...#.", "#....#"}},
    {'e', 5, {".####.", "#....#", "#....#", "######", "#.....", "#....#", ".####."}},
    {'l', 2, {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#"}},
    {' ', 0, {".."}},
    {'(',
     0,
     {"..#", ".#.", ".#.", "#..", "#..", "#..", "#..", "#..", "#..", "#..", "#..", ".#.", ".#.", "..#"}},
    {'G',
     2,
     {"..####..", ".#....#.", "#......#", "#.......", "#.......", "#...####", "#......#", "#......#",
      ".#....##", "..####.#"}},
    {'r', 5, {"#.##", "##..", "#...", "#...", "#...", "#...", "#..."}},
    {'a', 5, {".####.", ".....#", ".....#", ".#####", "#....#", "#...##", ".###.#"}},
    {'d',
     2,
     {".....#", ".....#", ".....#", ".###.#", "#...##", "#....#", "#....#", "#....#", "#...##", ".###.#"}},
    {'A',
     2,
     {"....#....", "...#.#...", "...#.#...", "..#...#..", "..#...#..", ".#.....#.", ".#######.", "#.......#",
      "#.......#", "#.......#"}},
    {'g', 5, {".###.#", "#...##", "#....#", "#....#", "#....#", "#...##", ".###.#", ".....#", ".####."}},
    {')',
     0,
     {"#..", ".#.", ".#.", "..#", "..#", "..#", "..#", "..#", "..#", "..#", "..#", ".#.", ".#.", "#.."}},
}};

int TextWidth(const PixelFont& font, std::string_view text) {
    int width = 0;
    for (const char ch : text)
        width += GlyphWidth(GlyphOf(font, ch)) + GlyphSpacing;
    return text.empty() ? 0 : width - GlyphSpacing;
}

void DrawText(QImage& image, const PixelFont& font, std::string_view text, int left, int top) {
    int x = left;
    for (const char ch : text) {
        const Glyph& glyph = GlyphOf(font, ch);
        for (int row = 0; row < static_cast<int>(glyph.rows.size()); ++row)
            for (int col = 0; col < GlyphWidth(glyph); ++col)
                if (glyph.rows[row][col] == '#')
                    image.setPixel(x + col, top + glyph.top + row, qRgb(0, 0, 0));
        x += GlyphWidth(glyph) + GlyphSpacing;
    }
}
