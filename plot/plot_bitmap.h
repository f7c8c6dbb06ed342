#pragma once

#include "model/extended.h"

#include "plot/curve_trace.h"
#include "plot/plot_picture.h"

#include <cstdint>

// Geometry of the plot area, shared by the background picture, the curves and the readouts.
inline constexpr int PlotWidth = 1000;
inline constexpr int PlotHeight = 400;
inline constexpr int AxisRow = 370;                 // the horizontal axis line of the background picture
inline constexpr int ZeroIntensityRow = 369;        // I = 0 lies one row above the axis line
inline constexpr Extended CurvePeakIntensity = 360; // I₀ of every curve: I₀ reaches row 9

// Row of a curve point of intensity I (with I₀ = 360).
inline Extended RowOfIntensity(Extended intensity) {
    return ZeroIntensityRow - intensity;
}

// The off-screen picture all curves are drawn into, over the fixed background with the
// angle axis. It keeps the background so that each computation can start afresh.
class PlotBitmap {
  public:
    // A new picture is white; the background (PlotWidth × PlotHeight) is drawn into it at once.
    explicit PlotBitmap(PlotPicture background);

    // Copies the background onto the picture, erasing all earlier curves (and their trace).
    void DrawBackground();

    // The curves drawn since the background, in the order drawn, as their samples. The curve
    // renderers add a curve with beginCurve and fill in its rows as they draw them.
    const CurveTrace& curves() const { return curves_; }
    TracedCurve& beginCurve(Extended wavelength, bool singleSlit, std::uint32_t colour) {
        return curves_.emplace_back(TracedCurve{wavelength, singleSlit, colour, {}});
    }

    // Reads outside the picture give white; writes outside are ignored (curves start left of it).
    Rgb8 pixel(int x, int y) const { return image_.pixel(x, y); }
    void setPixel(int x, int y, Rgb8 c) { image_.setPixel(x, y, c); }

    const PlotPicture& image() const { return image_; }

    // The pixels for direct writing (see PlotPicture for their layout), row after row
    // stride() bytes apart.
    std::uint8_t* rows() { return image_.bits(); }
    std::ptrdiff_t stride() const { return image_.bytesPerLine(); }

  private:
    PlotPicture background_;
    PlotPicture image_;
    CurveTrace curves_;
};
