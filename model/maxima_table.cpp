/*
 * Tabulates by plot column where the grating's principal maxima fall, then evaluates curve samples
 * against that table, which must be refilled whenever wavelength or grating constant changes.
 */
#include "model/maxima_table.h"

#include "model/intensity.h"
#include "model/sampling_grid.h"

#include <algorithm>
#include <cmath>

void ClearMaxima(MaximaTable& table) {
    table.fill(TMaximumMark{});
}

void MarkPrincipalMaxima(MaximaTable& table, const SimulationState& s) {
    ClearMaxima(table);
    // Order 0 gets no mark, so the centre column keeps the N-slit formula.
    for (int k = 1;; ++k) {
        const Extended sine = k * s.Wavelength / s.GratingConstant;
        if (sine > MaximaSineLimit)
            return;
        // Arcsine via Atan2; the sine limit keeps the root's argument at about 0.19 or more. With
        // λ = 633 nm, g = 7 µm, k = 1: θ ≈ 0.09055, offset 122, columns 378 and 622.
        const Extended angle = Atan2(sine, Sqrt(1 - sine * sine));
        const auto offset = Round(angle * PixelsPerRadian);
        const auto left = std::max<std::int64_t>(CenterColumn - offset, 0);
        const auto right = std::min<std::int64_t>(offset + CenterColumn, 1000);
        table[left] = {1, angle};
        table[right] = {1, angle};
        if (angle >= SampleLimit)
            return;
    }
}

int SampleWithMaxima(SimulationState& s, const MaximaTable& table) {
    ComputePhases(s);
    const int x = ColumnOfAngle(s.Angle);
    // Unchecked index: the grid's angles give columns 0 to 999.
    const TMaximumMark& mark = table[x];
    if (mark.Marked == 1)
        EnvelopeAt(s, mark.Angle);
    else
        IntensityFromPhases(s);
    return x;
}
