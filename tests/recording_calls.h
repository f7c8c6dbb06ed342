#pragma once

#include "curve_calls.h"
#include "scroll_parameters.h"
#include "simulation_state.h"

#include <string>
#include <vector>

// Stands in for the window: reads fixed scroll positions into the state and records the
// order in which a renderer calls back.
struct RecordingWindow {
    SimulationState& state;
    ScrollPositions positions;
    std::vector<std::string> log;

    CurveCalls calls() {
        return {[this](bool clearStrip) {
                    SetParametersFromScrollBars(state, positions);
                    log.push_back(clearStrip ? "read+clear" : "read");
                },
                [this] { log.push_back("readouts"); }, [this] { log.push_back("present"); }};
    }
};
