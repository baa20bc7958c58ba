#pragma once
/// The waits of the boot sequence.

#include <algorithm>

#include "services/remote_config_keys.h"

/// Seconds the loading bar takes to fill: the short bar on the very first start, the long
/// one when the opening placement may add its wait.
inline float LoadingBarSeconds(bool openedBefore) {
    return openedBefore ? 8.0f : 2.0f;
}

/// Seconds every boot waits before deciding how to go on.
inline constexpr float kBootFirstWait = 2.0f;

/// The extra wait before the opening placement: the remote value, with a negative one
/// counting as the default of 6 and one past the limit as the limit.
inline int StartAppWaitSeconds(int timeLoadStartApp) {
    return timeLoadStartApp < 0 ? 6 : std::min(timeLoadStartApp, kStartAppMaxWaitSeconds);
}
