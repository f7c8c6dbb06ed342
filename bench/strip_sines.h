#pragma once

#include "model/grid_samples.h"
#include "model/scroll_parameters.h"
#include "pattern/fast_sine.h"
#include "pattern/white_pattern.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

// The sines a white-light strip's double sums take (fast_spectrum_sum.h) for a scene: at each
// sample and whole nanometre sin γ, sin Nγ and sin β, 1 053 000 in all, by the code's own sine two
// lines at a time as the sums run it, or by the C library's sin one at a time. Measures what the
// sine costs of a strip in either build; the sum keeps the compiler from dropping any.
inline double StripSines(const ScrollPositions& p, bool library) {
    SimulationState s;
    SetParametersFromScrollBars(s, p);
    std::vector<double> grating, slit;
    for (int n = WhiteFirstNanometre; n <= WhiteLastNanometre; ++n) {
        grating.push_back(std::numbers::pi * static_cast<double>(s.GratingConstant) / (n * 1e-9));
        slit.push_back(std::numbers::pi * static_cast<double>(s.SlitWidth) / (n * 1e-9));
    }
    const std::size_t lines = grating.size();
    const double slits = p.slitCount;
    double total = 0;
    for (const GridSample& sample : GridSamples()) {
        const double sine = static_cast<double>(sample.sine);
        std::size_t j = 0;
        if (!library) {
            const DoublePair s2 = {sine, sine}, n2 = {slits, slits};
            DoublePair sum = {0, 0};
            for (; j + 1 < lines; j += 2) {
                const DoublePair gamma = s2 * DoublePair{grating[j], grating[j + 1]};
                sum += FastSineOf(gamma) + FastSineOf(n2 * gamma) +
                       FastSineOf(s2 * DoublePair{slit[j], slit[j + 1]});
            }
            total += sum[0] + sum[1];
        }
        for (; j < lines; ++j) {
            const double gamma = sine * grating[j];
            total += library ? std::sin(gamma) + std::sin(slits * gamma) + std::sin(sine * slit[j])
                             : FastSineOf(gamma) + FastSineOf(slits * gamma) + FastSineOf(sine * slit[j]);
        }
    }
    return total;
}
