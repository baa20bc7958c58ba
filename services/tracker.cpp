/*
 * Sends an enum value's text as the name of a plain event.
 */
#include "services/tracker.h"

void Tracker::LogEventML(ML_EVENT_TYPE kind) {
    if (TrackerController* t = TrackerController::Instance()) t->LogEventML(*RecordFieldText(kind));
}
