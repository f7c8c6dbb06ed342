#include "session/measuring_tool.h"

#include "session/session.h"

MeasurementTable MeasuringTool::table() const {
    return MeasurementTableTexts(log_, session_.separator_, session_.translate, session_.protocolMode());
}
