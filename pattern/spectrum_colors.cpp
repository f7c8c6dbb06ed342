/*
 * Builds the white-light colour table on the first call; later calls return the same table.
 */
#include "pattern/spectrum_colors.h"

#include "pattern/white_pattern.h"

const SpectrumColors& WhiteSpectrumColors() {
    static const SpectrumColors table = [] {
        SpectrumColors t{};
        // Entry 0 holds 390 nm, entry 350 holds 740 nm.
        for (int n = WhiteFirstNanometre; n <= WhiteLastNanometre; ++n)
            t[n - WhiteFirstNanometre] = WavelengthToColor(Extended(n) * 1e-9_ext, LightSource::White);
        return t;
    }();
    return table;
}
