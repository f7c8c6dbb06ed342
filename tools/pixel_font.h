#pragma once

#include <QImage>

#include <string_view>
#include <vector>

// A tiny bitmap font for the axis texts of the plot background. Each glyph is a grid of
// '#' (a black pixel) and '.' (left as it is), so the picture comes out the same on every
// machine, whatever fonts are installed, and stays crisp black on white without the grey
// edges a scalable font would add.
struct Glyph {
    char ch;
    int top; // first row of the grid, counted from the top of the text line
    std::vector<std::string_view> rows;
};

struct PixelFont {
    std::vector<Glyph> glyphs;
};

// Digits 7 × 12 and a minus, for the tick labels.
extern const PixelFont LabelFont;
// Letters, blank and parentheses of the axis captions "Winkel (Grad)" and "Angle (deg)":
// capitals 10 rows, small letters 7, the descender of g 2 more.
extern const PixelFont CaptionFont;

// Columns from the first column of the first glyph to the last of the last one.
int TextWidth(const PixelFont& font, std::string_view text);

// Draws text in black with the top of its line at row top; left is its first column.
void DrawText(QImage& image, const PixelFont& font, std::string_view text, int left, int top);
