/*
 * Takes the table from the screen's log while the screen is open, otherwise from the tool's own
 * log in the session's protocol mode.
 */
#include "session/measuring_tool.h"

#include "session/session.h"

MeasurementTable MeasuringTool::table() const {
    // While the screen is open, its ruler's readings.
    if (session_.lab_.screen.open())
        return ScreenMeasurementTableTexts(session_.lab_.screen.log(), session_.separator_,
                                           session_.translate);
    return MeasurementTableTexts(log_, session_.separator_, session_.translate, session_.protocolMode());
}
