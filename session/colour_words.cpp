#include "session/colour_words.h"

#include <algorithm>

namespace {
constexpr const char* Context = "ColourWord";

// The hue circle in degrees, each name up to its upper bound; red closes the circle.
struct HueName {
    int upTo;
    const char* name;
};
constexpr HueName Hues[] = {
    {25, QT_TRANSLATE_NOOP("ColourWord", "rot")},      {40, QT_TRANSLATE_NOOP("ColourWord", "orange")},
    {70, QT_TRANSLATE_NOOP("ColourWord", "gelb")},     {160, QT_TRANSLATE_NOOP("ColourWord", "grün")},
    {200, QT_TRANSLATE_NOOP("ColourWord", "cyan")},    {255, QT_TRANSLATE_NOOP("ColourWord", "blau")},
    {300, QT_TRANSLATE_NOOP("ColourWord", "violett")}, {340, QT_TRANSLATE_NOOP("ColourWord", "purpur")},
    {360, QT_TRANSLATE_NOOP("ColourWord", "rot")},
};
} // namespace

std::string ColourWords(Rgb8 c, const TextTranslator& translate) {
    const auto word = [&](const char* german) { return Translated(translate, Context, german); };
    const int high = std::max({c.r, c.g, c.b});
    const int low = std::min({c.r, c.g, c.b});
    // Below about a tenth of full brightness the eye sees no colour on the dark strip.
    if (high < 24)
        return word(QT_TRANSLATE_NOOP("ColourWord", "schwarz"));
    const int chroma = high - low;
    if (chroma * 5 < high) {
        if (high >= 224)
            return word(QT_TRANSLATE_NOOP("ColourWord", "weiß"));
        return word(high < 96 ? QT_TRANSLATE_NOOP("ColourWord", "dunkelgrau")
                              : QT_TRANSLATE_NOOP("ColourWord", "grau"));
    }
    int hue = 0;
    if (high == c.r)
        hue = (60 * (c.g - c.b) / chroma + 360) % 360;
    else if (high == c.g)
        hue = 60 * (c.b - c.r) / chroma + 120;
    else
        hue = 60 * (c.r - c.g) / chroma + 240;
    const char* name = Hues[0].name;
    for (const HueName& h : Hues)
        if (hue < h.upTo) {
            name = h.name;
            break;
        }
    // Brightness from the strongest component; a pale colour (much white mixed in) is light too.
    if (high < 112)
        return word(QT_TRANSLATE_NOOP("ColourWord", "dunkel")) + word(name);
    if (high >= 200 && low >= 96)
        return word(QT_TRANSLATE_NOOP("ColourWord", "hell")) + word(name);
    return word(name);
}
