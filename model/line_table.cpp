#include "model/line_table.h"

#include "model/extended.h"
#include "model/translatable.h"

#include <initializer_list>
#include <iterator>

namespace {

struct LineData {
    double nanometres;
    double weight;
};

// One row a lamp: its German name (a front end translates it in the context "LampName") and its
// visible lines (nm) with their relative strengths, strongest = 1.0.
struct LampData {
    const char* name;
    std::initializer_list<LineData> lines;
};
const LampData Lamps[] = {
    // Balmer series Hα, Hβ, Hγ, Hδ
    {QT_TRANSLATE_NOOP("LampName", "Wasserstoff"),
     {{656.28, 1.0}, {486.13, 0.7}, {434.05, 0.7}, {410.17, 0.4}}},
    {QT_TRANSLATE_NOOP("LampName", "Helium"),
     {{706.54, 0.3},
      {667.82, 0.8},
      {587.56, 1.0},
      {504.77, 0.2},
      {501.57, 0.5},
      {492.19, 0.5},
      {471.31, 0.2},
      {447.15, 0.8},
      {438.79, 0.2}}},
    {QT_TRANSLATE_NOOP("LampName", "Quecksilber"),
     {{579.07, 1.0},
      {576.96, 1.0},
      {546.07, 0.8},
      {491.60, 0.2},
      {435.84, 0.9},
      {407.78, 0.4},
      {404.66, 0.8}}},
    {QT_TRANSLATE_NOOP("LampName", "Cadmium"),
     {{643.85, 0.8}, {508.58, 0.9}, {480.00, 0.9}, {467.82, 0.9}, {441.46, 0.5}}},
    {QT_TRANSLATE_NOOP("LampName", "Lithium"), {{670.78, 1.0}, {610.36, 0.6}, {460.29, 0.3}}},
    // the D doublet and two faint lines beside it
    {QT_TRANSLATE_NOOP("LampName", "Natrium"),
     {{616.08, 0.05}, {615.42, 0.05}, {589.60, 1.0}, {589.00, 0.6}}},
};
static_assert(std::size(Lamps) == LampCount, "LampCount (line_table.h) counts the rows above");

} // namespace

void InitLineTable(LineTable& table) {
    for (int k = 1; k <= LineTableRows; ++k)
        for (int j = 1; j <= LinesPerLamp; ++j)
            table.at(k, j).Count = 0;
    for (int k = 1; k <= LampCount; ++k) {
        const auto& lines = Lamps[k - 1].lines;
        table.at(k, 1).Count = static_cast<int>(lines.size());
        int j = 1;
        for (const LineData& line : lines) {
            // The wavelength is formed in extended precision and stored as a double.
            table.at(k, j).Wavelength = static_cast<double>(Extended(line.nanometres) * 1e-9_ext);
            table.at(k, j).Weight = line.weight;
            ++j;
        }
    }
}

const char* LampName(int lamp) {
    return Lamps[lamp - 1].name;
}
