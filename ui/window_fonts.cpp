/*
 * Both faces come from one helper, whose style hint lets Qt choose a similar sans-serif or serif
 * face where the named family is missing.
 */
#include "ui/window_fonts.h"

namespace {
QFont MakeFont(const char* family, QFont::StyleHint hint, int pixels, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
} // namespace

QFont SansFont(int pixels, bool bold) {
    return MakeFont("Liberation Sans", QFont::SansSerif, pixels, bold);
}

QFont SerifFont(int pixels, bool bold) {
    return MakeFont("Liberation Serif", QFont::Serif, pixels, bold);
}
