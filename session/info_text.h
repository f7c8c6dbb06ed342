#pragma once

#include "model/line_table.h"
#include "model/translatable.h"

#include <string>
#include <string_view>
#include <vector>

// The info page as text for a screen reader, one line per entry: the intensity formula in
// words, then a table per spectral lamp with the wavelength and relative strength of each of
// its lines, as the page's picture shows them. German unless a translator is given (context
// "InfoText"; lamp names in "LampName").
std::vector<std::string> InfoPageLines(const LineTable& lines, std::string_view separator,
                                       const TextTranslator& translate = {});
