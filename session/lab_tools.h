#pragma once

#include "session/comparing_tool.h"
#include "session/measuring_tool.h"
#include "session/phasor_tool.h"
#include "session/projector.h"
#include "session/unknown_lamp_tool.h"

// The lab: the tools a teacher or pupil switches on over the simulation of the window
// definition. Each holds its own state; the session owns them, changes them through its events
// and the commands' table, and shows them through Session::lab().
struct LabTools {
    explicit LabTools(const Session& session)
        : measuring(session), comparing(session), unknownLamp(session) {}
    // The tools read the session that owns them: they go with it, never copied.
    LabTools(const LabTools&) = delete;
    LabTools& operator=(const LabTools&) = delete;

    MeasuringTool measuring;
    ComparingTool comparing;
    UnknownLampTool unknownLamp;
    ProjectorTool projector;
    PhasorTool phasors;
};
