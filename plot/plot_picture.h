#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Rgb8 {
    int r, g, b;
    friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// A picture in plain memory, row after row without padding, four bytes a pixel in the order
// R, G, B, X with X always 255. Every front end shows it without conversion of its own: Qt
// wraps it as QImage::Format_RGBX8888, a browser canvas takes the same bytes as ImageData.
class PlotPicture {
  public:
    static constexpr int BytesPerPixel = 4;

    PlotPicture() = default;
    PlotPicture(int width, int height, Rgb8 fill);

    int width() const { return width_; }
    int height() const { return height_; }
    std::ptrdiff_t bytesPerLine() const { return static_cast<std::ptrdiff_t>(width_) * BytesPerPixel; }
    std::uint8_t* bits() { return bytes_.data(); }
    const std::uint8_t* bits() const { return bytes_.data(); }
    std::size_t sizeInBytes() const { return bytes_.size(); }

    // Reads outside the picture give white; writes outside are ignored.
    Rgb8 pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb8 c);
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    friend bool operator==(const PlotPicture&, const PlotPicture&) = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};
