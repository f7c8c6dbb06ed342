#include "plot/plot_bitmap.h"

#include <algorithm>
#include <cstring>

PlotPicture::PlotPicture(int width, int height, Rgb8 fill)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * BytesPerPixel) {
    for (std::size_t i = 0; i < bytes_.size(); i += BytesPerPixel) {
        bytes_[i] = static_cast<std::uint8_t>(fill.r);
        bytes_[i + 1] = static_cast<std::uint8_t>(fill.g);
        bytes_[i + 2] = static_cast<std::uint8_t>(fill.b);
        bytes_[i + 3] = 0xFF;
    }
}

Rgb8 PlotPicture::pixel(int x, int y) const {
    if (!contains(x, y))
        return {255, 255, 255};
    const std::uint8_t* p = bytes_.data() + y * bytesPerLine() + x * BytesPerPixel;
    return {p[0], p[1], p[2]};
}

void PlotPicture::setPixel(int x, int y, Rgb8 c) {
    if (!contains(x, y))
        return;
    std::uint8_t* p = bytes_.data() + y * bytesPerLine() + x * BytesPerPixel;
    p[0] = static_cast<std::uint8_t>(c.r);
    p[1] = static_cast<std::uint8_t>(c.g);
    p[2] = static_cast<std::uint8_t>(c.b);
}

PlotBitmap::PlotBitmap(PlotPicture background)
    : background_(std::move(background)), image_(PlotWidth, PlotHeight, {255, 255, 255}) {
    DrawBackground();
}

// The background covers what it overlaps, from the top left; a smaller one leaves the rest as
// it was, as drawing a picture onto another does.
void PlotBitmap::DrawBackground() {
    curves_.clear();
    const int rows = std::min(background_.height(), image_.height());
    const auto bytes =
        static_cast<std::size_t>(std::min(background_.width(), image_.width())) * PlotPicture::BytesPerPixel;
    // Rows of equal length lie back to back: one copy (in the page, each copy beyond a few
    // hundred bytes is a call out of the module, 400 of them per drawing otherwise).
    if (image_.bytesPerLine() == background_.bytesPerLine() &&
        bytes == static_cast<std::size_t>(image_.bytesPerLine())) {
        std::memcpy(image_.bits(), background_.bits(), bytes * static_cast<std::size_t>(rows));
        return;
    }
    for (int y = 0; y < rows; ++y)
        std::memcpy(image_.bits() + y * image_.bytesPerLine(),
                    background_.bits() + y * background_.bytesPerLine(), bytes);
}
