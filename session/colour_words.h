#pragma once

#include "model/translatable.h"
#include "plot/plot_picture.h"

#include <string>

// A colour in words for a listener: the hue ("rot", "gelb", "violett", …) with "dunkel" or
// "hell" for its brightness, and "schwarz", "grau" or "weiß" for colours without hue. Rough on
// purpose: it tells a fringe of the strip or the swatch apart the way a sighted student would
// name it, not its exact value. German unless a translator is given (context "ColourWord").
std::string ColourWords(Rgb8 colour, const TextTranslator& translate = {});
