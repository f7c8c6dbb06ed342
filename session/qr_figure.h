#pragma once

#include "session/figure.h"
#include "session/qr_code.h"

#include <string>
#include <vector>

class Session;

// "QR-Code zeigen": the copied link as a QR code for a class to scan off the projector, with the
// link as text under it. A window given no page address has no link a phone could open: the
// figure then tells how to give one instead of showing a code.
struct QrCodeContent {
    QrModules code;                 // size 0 without a page address
    std::string link;               // what the code holds; empty without an address
    std::vector<std::string> lines; // the text under the code: the link in lines, or the hint
    std::string spoken;             // what a screen reader hears of it
};
QrCodeContent QrCodeContentOf(const Session& session);
// The spoken part alone, for the command that opens the figure.
std::string QrCodeSpoken(const Session& session);

// The figure "QR-Code": on white, the code with its quiet zone centred at the top, the lines
// under it hanging from their left; at least QrFigureWidth wide, so that the link's lines fit.
inline constexpr int QrFigureWidth = 520;
inline constexpr int QrTextPixels = 14;
inline constexpr int QrTextMargin = 8;
Figure QrCodeFigure(const Session& session);

// The link's lines under the code hold at most this many characters, broken after a "&" or "?"
// where one falls in the line, so that each item of the setting stays whole.
inline constexpr std::size_t QrLineCharacters = 60;
std::vector<std::string> LinkLines(const std::string& link);
