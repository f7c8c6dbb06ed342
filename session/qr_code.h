#pragma once

#include "session/drawing.h"

#include <string>
#include <string_view>
#include <vector>

// A QR code's modules, row by row from the top left, dark true; `size` modules a side.
struct QrModules {
    int size = 0;
    std::vector<bool> dark;
    bool at(int x, int y) const { return dark[static_cast<std::size_t>(y) * size + x]; }
    friend bool operator==(const QrModules&, const QrModules&) = default;
};

// The link as a QR code that a class scans off the projector, in the modes the library chooses
// (bytes for a link), error correction level M, raised by the library where that costs no larger version. A
// projected code is clean but blurred and glared: M restores 15 % of the codewords, and a lower level keeps
// the version, and so the module count, small, so that each module is larger on the wall at the same figure
// size, which a phone at the back of the room needs more than redundancy for damage that a
// projection never has. Empty (size 0) for a text too long for any version.
QrModules QrCodeOf(std::string_view text);

// The code's quiet zone, which scanners need around it to find the finder patterns: 4 modules,
// the standard's minimum. And the smallest module: 8 px, about 1 cm on a projected 2 m wide
// picture of 1366 px, which a phone resolves from 10 m.
inline constexpr int QrQuietModules = 4;
inline constexpr int QrMinimumModulePixels = 8;
// The side the code and its quiet zone grow to: modules are made larger as long as they fit.
inline constexpr int QrTargetPixels = 480;

// Pixels a module for a code of `size` modules: the largest whole number that fits the target
// side with the quiet zone, never below the minimum.
int QrModulePixels(int size);

// The dark modules as black filled rectangles, one per run of dark modules along a row, with
// the code's top-left module at (left, top); the white ground and quiet zone are the figure's.
std::vector<Drawing> QrDrawings(const QrModules& code, int left, int top, int modulePixels);
