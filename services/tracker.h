#pragma once
/// The record channel: callers fill a record (analytics_records.h) and hand it over here.

#include "services/analytics_records.h"
#include "services/tracker_controller.h"

/// The record channel as the game calls it; every call goes to `TrackerController::Instance()`
/// and is dropped when there is none.
class Tracker {
  public:
    template <AnalyticsRecord R>
    static void LogEvent(const R& record) {
        if (TrackerController* t = TrackerController::Instance()) t->LogEvent(record);
    }
    template <AnalyticsRecord R>
    static void SetUserProperties(const R& record) {
        if (TrackerController* t = TrackerController::Instance()) t->SetUserProperties(record);
    }
    static void LogEventML(ML_EVENT_TYPE kind);
};
