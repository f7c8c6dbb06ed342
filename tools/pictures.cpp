#include "tools/pictures.h"

#include "model/sampling_grid.h"
#include "plot/plot_bitmap.h"
#include "tools/pixel_font.h"

#include <string>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;

// The vertical axis marks θ = 0 and reaches a little below the horizontal axis, as the ticks do.
constexpr int VerticalAxisLastRow = 377;

// Ticks every 5° from −20° to +15°; the place of +20° holds the caption instead.
constexpr int FirstTickDegrees = -20;
constexpr int LastTickDegrees = 15;
constexpr int TickStepDegrees = 5;
constexpr int TickFirstRow = AxisRow + 1;
constexpr int TickLastRow = 378;
// Labels hang under their ticks with the top of the digits on this row.
constexpr int LabelTop = 383;

// The ticks at −5° and 0° end one row higher and the "0" sits three rows higher than the other
// labels. These are irregularities of the hand-drawn picture the program has always shown; they
// are kept so the picture stays the same pixel for pixel.
constexpr int ShortTickLastRow = 377;
constexpr int ZeroLabelTop = 380;
bool HasShortTick(int degrees) {
    return degrees == -5 || degrees == 0;
}

constexpr int CaptionLeft = 868;
constexpr int CaptionTop = 377;

// Same column mapping as the curves, so a curve's peak at 10° lies exactly over the 10° tick.
int TickColumn(int degrees) {
    return ColumnOfAngle(degrees * Pi / 180);
}

void DrawVerticalLine(QImage& image, int x, int firstRow, int lastRow, QRgb colour = Black) {
    for (int y = firstRow; y <= lastRow; ++y)
        image.setPixel(x, y, colour);
}

constexpr int IconSize = 32;
constexpr QRgb IconFrame = 0xFFE0E0E0; // pale frame around the icon's edge
constexpr QRgb IconField = 0xFF141414; // near-black, the opaque part of the grating
constexpr QRgb IconSlit = 0xFFC0C0C0;  // light grey: the light coming through a slit
constexpr int SlitCount = 5;
constexpr int FirstSlitColumn = 5;
constexpr int SlitPitch = 5; // the grating constant, in icon pixels
constexpr int SlitWidth = 2;
constexpr int SlitFirstRow = 4;
constexpr int SlitLastRow = 27;

} // namespace

QImage BackgroundPicture(std::string_view caption) {
    QImage image(PlotWidth, PlotHeight, QImage::Format_RGB32);
    image.fill(White);

    for (int x = 0; x < PlotWidth; ++x)
        image.setPixel(x, AxisRow, Black);
    DrawVerticalLine(image, CenterColumn, 0, VerticalAxisLastRow);

    for (int degrees = FirstTickDegrees; degrees <= LastTickDegrees; degrees += TickStepDegrees) {
        const int column = TickColumn(degrees);
        DrawVerticalLine(image, column, TickFirstRow, HasShortTick(degrees) ? ShortTickLastRow : TickLastRow);

        // Every label is an odd number of columns wide, so its middle column is the tick's.
        const std::string label = std::to_string(degrees);
        const int left = column - (TextWidth(LabelFont, label) - 1) / 2;
        DrawText(image, LabelFont, label, left, degrees == 0 ? ZeroLabelTop : LabelTop);
    }

    DrawText(image, CaptionFont, caption, CaptionLeft, CaptionTop);
    return image;
}

QImage IconPicture() {
    QImage image(IconSize, IconSize, QImage::Format_RGB32);
    image.fill(IconFrame);
    for (int y = 1; y < IconSize - 1; ++y)
        for (int x = 1; x < IconSize - 1; ++x)
            image.setPixel(x, y, IconField);

    for (int slit = 0; slit < SlitCount; ++slit) {
        const int left = FirstSlitColumn + slit * SlitPitch;
        for (int x = left; x < left + SlitWidth; ++x)
            DrawVerticalLine(image, x, SlitFirstRow, SlitLastRow, IconSlit);
    }
    return image;
}
