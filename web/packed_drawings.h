#pragma once

#include "session/figure.h"
#include "session/overlay.h"

#include <cstdint>
#include <string>
#include <vector>

// The session's drawings as the page reads them straight from the module's memory
// (drawing_painter.js, readDrawings): every number of every drawing in one run of doubles, which
// hold each integer and each point exactly, and the texts in one block of UTF-8 beside it. A
// drawing is its fixed fields in the order below, then its points' x and y; a text is its byte
// offset and length in the block.
struct PackedDrawings {
    // kind, area, red, green, blue, width, style, x, y, w, h, fontPixels, anchor, padding,
    // text offset, text length, point count
    static constexpr int FixedFields = 17;
    std::vector<double> numbers;
    std::string texts;
    // Where the page finds them: the numbers' address and count, the texts' address and length.
    std::uint32_t header[4] = {0, 0, 0, 0};
};

inline void Pack(PackedDrawings& packed, const std::vector<Drawing>& drawings) {
    for (const Drawing& d : drawings) {
        const double fixed[PackedDrawings::FixedFields] = {static_cast<double>(d.kind),
                                                           static_cast<double>(d.area),
                                                           static_cast<double>(d.colour.r),
                                                           static_cast<double>(d.colour.g),
                                                           static_cast<double>(d.colour.b),
                                                           d.width,
                                                           static_cast<double>(d.style),
                                                           static_cast<double>(d.x),
                                                           static_cast<double>(d.y),
                                                           static_cast<double>(d.w),
                                                           static_cast<double>(d.h),
                                                           static_cast<double>(d.fontPixels),
                                                           static_cast<double>(d.anchor),
                                                           static_cast<double>(d.padding),
                                                           static_cast<double>(packed.texts.size()),
                                                           static_cast<double>(d.text.size()),
                                                           static_cast<double>(d.points.size())};
        packed.numbers.insert(packed.numbers.end(), fixed, fixed + PackedDrawings::FixedFields);
        for (const DrawingPoint& p : d.points) {
            packed.numbers.push_back(p.x);
            packed.numbers.push_back(p.y);
        }
        packed.texts += d.text;
    }
}

// The plot's drawings, then the strip's, then each open figure's in the order of the snapshot's
// figures: each says its area, and the snapshot gives each figure's count.
inline void PackOverlay(PackedDrawings& packed, const Overlay& overlay, const std::vector<Figure>& figures) {
    packed.numbers.clear();
    packed.texts.clear();
    Pack(packed, overlay.plot);
    Pack(packed, overlay.strip);
    for (const Figure& f : figures)
        Pack(packed, f.drawings);
    packed.header[0] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(packed.numbers.data()));
    packed.header[1] = static_cast<std::uint32_t>(packed.numbers.size());
    packed.header[2] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(packed.texts.data()));
    packed.header[3] = static_cast<std::uint32_t>(packed.texts.size());
}
