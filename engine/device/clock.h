#pragma once
/// Where DateTime::Now() comes from. The device's local date and time is a start moment plus
/// the unscaled engine time since start, so one run is self-consistent (a 50 s wait moves the
/// clock by 50 s, headless or not) and `--now` makes a run repeatable.

#include <optional>

#include "engine/device/date_time.h"

namespace engine {

class Clock {
  public:
    /// The device's local date and time at engine time zero (the app passes `--now` here).
    static void SetStart(const DateTime& start);
    /// Drops a given start: the next Now() takes its start from the real local clock.
    static void ClearStart();
    /// The start in use, if one has been set or taken yet.
    static std::optional<DateTime> Start();
    /// The real local wall clock (the system's time zone), independent of engine time.
    static DateTime RealLocalNow();
};

}  // namespace engine
