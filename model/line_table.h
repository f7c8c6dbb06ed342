#pragma once

#include <array>
#include <cstdint>

// One visible emission line of a spectral lamp. Count is meaningful only in a row's first
// record, where it holds the number of lines of that lamp.
struct TSpectralLine {
    std::int32_t Count = 0;
    double Wavelength = 0; // metres
    double Weight = 0;     // relative line strength, 0…1
};

inline constexpr int LineTableRows = 10;
inline constexpr int LinesPerLamp = 10;
inline constexpr int LampCount = 6;

// Indexed from 1 like the lamp numbers and line numbers: LineTable[k][j] is line j of lamp k.
// Index 0 of each dimension is unused, rows 7…10 stay empty.
class LineTable {
  public:
    TSpectralLine& at(int lamp, int line) { return rows_[lamp - 1][line - 1]; }
    const TSpectralLine& at(int lamp, int line) const { return rows_[lamp - 1][line - 1]; }
    int lineCount(int lamp) const { return at(lamp, 1).Count; }

  private:
    std::array<std::array<TSpectralLine, LinesPerLamp>, LineTableRows> rows_{};
};

// Fills the six lamps: 1 hydrogen, 2 helium, 3 mercury, 4 cadmium, 5 lithium, 6 sodium.
void InitLineTable(LineTable& table);

// German lamp name as shown in the readouts and on the radio buttons; a front end in another
// language looks it up in the translation context "LampName".
const char* LampName(int lamp);
