#include "session/scroll_bar_geometry.h"

#include <algorithm>
#include <cstdint>

namespace {
// How many of `span` pixels the thumb's left edge lies into the track at `offset` steps of
// `range` (offset 0…range): span · offset / range rounded half up, computed as the style does,
// in whole numbers, splitting off the whole pixels per step first when the track is the longer.
int PixelsForSteps(unsigned offset, unsigned range, unsigned span) {
    if (range > span)
        return static_cast<int>((2 * offset * span + range) / (2 * range));
    return static_cast<int>(offset * (span / range) + (2 * offset * (span % range) + range) / (2 * range));
}

// The inverse: the steps of `range` for `pixels` of `span` (pixels 1…span − 1), rounded half up.
int StepsForPixels(unsigned pixels, unsigned range, unsigned span) {
    if (span > range)
        return static_cast<int>((2 * pixels * range + span) / (2 * span));
    return static_cast<int>(pixels * (range / span) + (2 * pixels * (range % span) + span) / (2 * span));
}
} // namespace

ScrollBarGeometry::ScrollBarGeometry(int width, int height, int minimum, int maximum, int pageStep,
                                     ScrollBarMetrics metrics)
    : width_(width), height_(height), minimum_(minimum), maximum_(maximum), extent_(metrics.arrowLength) {
    // The track leaves the full extent at each end even where the arrows are squeezed.
    const int trackLength = groove().width;
    if (maximum == minimum) {
        thumbLength_ = trackLength;
        return;
    }
    const std::int64_t range = maximum - minimum;
    thumbLength_ = static_cast<int>(std::int64_t{pageStep} * trackLength / (range + pageStep));
    thumbLength_ = std::min(std::max(thumbLength_, metrics.minimumThumbLength), trackLength);
}

LayoutRect ScrollBarGeometry::lessArrow() const {
    return {0, 0, std::min(width_ / 2, extent_), height_};
}

LayoutRect ScrollBarGeometry::moreArrow() const {
    const int length = std::min(width_ / 2, extent_);
    return {width_ - length, 0, length, height_};
}

LayoutRect ScrollBarGeometry::groove() const {
    return {extent_, 0, width_ - 2 * extent_, height_};
}

LayoutRect ScrollBarGeometry::thumb(int position) const {
    int left = 0;
    if (travel() > 0 && maximum_ > minimum_)
        left = PixelsForSteps(static_cast<unsigned>(std::clamp(position, minimum_, maximum_) - minimum_),
                              static_cast<unsigned>(maximum_ - minimum_), static_cast<unsigned>(travel()));
    return {extent_ + left, 0, thumbLength_, height_};
}

int ScrollBarGeometry::positionAtThumbLeft(int left) const {
    if (travel() <= 0 || left <= 0)
        return minimum_;
    if (left >= travel())
        return maximum_;
    return minimum_ + StepsForPixels(static_cast<unsigned>(left), static_cast<unsigned>(maximum_ - minimum_),
                                     static_cast<unsigned>(travel()));
}

int ScrollBarGeometry::draggedPosition(int x, int grabOffset) const {
    return positionAtThumbLeft(x - grabOffset - extent_);
}

ScrollBarGeometry WindowBarGeometry(Parameter p) {
    const ParameterRole& role = RoleOf(p);
    const LayoutRect rect = LayoutOf(role.bar).geometry;
    return {rect.width,
            rect.height,
            role.scale.minimum,
            role.scale.maximum,
            role.scale.largeChange,
            WindowScrollBarMetrics};
}
