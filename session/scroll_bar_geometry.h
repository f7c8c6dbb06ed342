#pragma once

#include "session/parameters.h"
#include "session/window_layout.h"

// Where the parts of a horizontal parameter scroll bar lie and which position a dragged thumb
// gives, pixel for pixel as the window's style lays out its bars, so that the page's bars put
// their arrows, track and thumb on the window's pixels and a drag aimed at the window's thumb
// gives the window's position.
//
// The bar, w pixels wide, has an arrow button at each end, as long as the style's extent (at
// most half the bar); the track (groove) lies between them, maxlen = w − 2·extent pixels. The
// thumb spans the bar's height and is
//     page · maxlen / (range + page)   pixels long (whole pixels, range = maximum − minimum),
// at least the style's minimum and at most maxlen; with the parameters' small pages it is always
// the minimum. Its left edge travels over span = maxlen − thumb pixels: position p lies
// round(span · (p − minimum) / range) pixels into the track, and a thumb whose left edge stands
// x pixels into the track shows round(range · x / span) + minimum, each rounding half up in
// whole-number arithmetic, exactly as the style's integer formulas do it (it places the thumb
// in floating point only over ranges above half a million, far beyond any bar here).

// The style's measures that shape a bar, in logical pixels.
struct ScrollBarMetrics {
    int arrowLength;        // the extent: the length of each arrow button
    int minimumThumbLength; // the shortest thumb
};

// The window's style at 96 dpi: arrows 14 px long, a thumb never shorter than 26 px.
inline constexpr ScrollBarMetrics WindowScrollBarMetrics{14, 26};

class ScrollBarGeometry {
  public:
    // A bar of the given size over minimum…maximum whose page (large change) is pageStep.
    ScrollBarGeometry(int width, int height, int minimum, int maximum, int pageStep,
                      ScrollBarMetrics metrics);

    // The parts, in pixels from the bar's top left corner.
    LayoutRect lessArrow() const;
    LayoutRect moreArrow() const;
    LayoutRect groove() const;
    LayoutRect thumb(int position) const;

    int thumbLength() const { return thumbLength_; }
    // How far the thumb's left edge moves from the minimum to the maximum.
    int travel() const { return groove().width - thumbLength_; }

    // The position a thumb shows whose left edge stands `left` pixels into the track, clamped
    // to the range at both ends.
    int positionAtThumbLeft(int left) const;
    // The position a dragged thumb takes with the pointer at x (from the bar's left edge), when
    // it was taken `grabOffset` pixels right of its left edge.
    int draggedPosition(int x, int grabOffset) const;

  private:
    int width_, height_, minimum_, maximum_;
    int extent_; // the style's arrow length; the arrows are shorter only on a bar under twice that
    int thumbLength_;
};

// The bar of a parameter as the window lays it out: its rectangle from the layout table, its
// scale from the parameter's row, the window style's measures.
ScrollBarGeometry WindowBarGeometry(Parameter p);
