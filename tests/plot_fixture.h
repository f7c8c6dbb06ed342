#pragma once

#include "plot/plot_bitmap.h"
#include "session/session.h"

#include <string>
#include <vector>

// A plot picture over a plain white background: the curve tests look at the curves alone.
inline PlotPicture WhitePicture() {
    return PlotPicture(PlotWidth, PlotHeight, {255, 255, 255});
}

inline PlotBitmap WhitePlot() {
    return PlotBitmap(WhitePicture());
}

inline bool IsWhite(const Rgb8& p) {
    return p.r == 255 && p.g == 255 && p.b == 255;
}

// Records what a session asks of its front end, in order: "readouts" (written since the last
// entry), "clear" and "paint" of the strip, "present" of the plot, progress "shown", "hidden"
// and the positions.
struct RecordingObserver : SessionObserver {
    const Session& session;
    std::vector<std::string> log;
    int readouts = 0;

    explicit RecordingObserver(const Session& s) : session(s), readouts(s.readouts().generation) {}
    void noteReadouts() {
        if (session.readouts().generation != readouts) {
            readouts = session.readouts().generation;
            log.push_back("readouts");
        }
    }
    void plotPresented() override {
        noteReadouts();
        log.push_back("present");
    }
    void stripChanged() override {
        noteReadouts();
        log.push_back(session.strip().state == StripState::Pattern ? "paint" : "clear");
    }
    void progressShown(bool visible) override { log.push_back(visible ? "shown" : "hidden"); }
    void progressAdvanced(int position) override { log.push_back(std::to_string(position)); }
};
