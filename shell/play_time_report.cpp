/*
 * Wraps the total as decimal text in a user property and hands it to the tracker.
 */
#include "shell/play_time_report.h"

#include <string>

#include "services/tracker.h"

void ReportTimePlay(int32_t totalSeconds) {
    USER_PROPERTIES property;
    property.user_properties = USER_PROPERTIES_TYPE::time_play;
    property.value = std::to_string(totalSeconds);
    Tracker::SetUserProperties(property);
}
