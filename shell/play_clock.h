#pragma once
/// Whole-second arithmetic of the play-time clocks. Engine time is a double; the stored totals
/// are whole seconds, and every difference is truncated toward zero before it is added.

#include <cmath>
#include <cstdint>

/// Engine time truncated to whole seconds.
inline int32_t WholeSeconds(double engineTime) {
    return static_cast<int32_t>(std::trunc(engineTime));
}

/// Whole seconds from `since` to `now`, truncated toward zero.
inline int32_t WholeSecondsBetween(double since, double now) {
    return static_cast<int32_t>(std::trunc(now - since));
}
