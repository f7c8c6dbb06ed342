// The strip workers' module (strip_worker.js): the white-light strip from the bar positions
// and nothing else, the core without a session, so that a worker loads and starts a module a
// fraction of the page's size, with no layout, texts or plot backgrounds.
#include "pattern/white_pattern.h"
#include "session/parameters.h"

#include <emscripten/emscripten.h>

namespace {
ScreenColors colours;
}

// The worker tells the page how far it is a few times per frame (Module.onStripProgress).
EM_JS(void, ReportStripProgress, (int position), {
    if (Module.onStripProgress)
        Module.onStripProgress(position);
});

extern "C" {

// The share's colours for the bar positions (by parameter number, as the page holds them):
// R, G, B as 32-bit integers per column, gb_white_colours_bytes() bytes, the share's columns
// filled and every other black.
EMSCRIPTEN_KEEPALIVE const TScreenColor* gb_white_strip_share(int grating, int slitWidth, int wavelength,
                                                              int slitCount, int share, int shares) {
    ScrollPositions positions;
    const int given[] = {grating, slitWidth, wavelength, slitCount};
    for (Parameter p : AllParameters)
        PositionOf(positions, p) = given[static_cast<int>(p)];
    colours =
        WhiteStripShare(positions, {share, shares}, [](int position) { ReportStripProgress(position); });
    return colours.data();
}

EMSCRIPTEN_KEEPALIVE int gb_white_colours_bytes() {
    return sizeof(ScreenColors);
}
}
