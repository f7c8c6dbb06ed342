#pragma once

#include "model/scroll_parameters.h"

// Scroll positions of the measured scenes, the same natively and in the page's benchmark: the
// start-up values with N slits, and the heaviest corner (g = 20 µm, b = 20 µm: the most fringes
// and the largest phases).
inline ScrollPositions BenchScene(int slitCount, bool heaviest) {
    ScrollPositions p;
    p.slitCount = slitCount;
    if (heaviest) {
        p.gratingConstant = 2000;
        p.slitWidth = 200;
    }
    return p;
}
