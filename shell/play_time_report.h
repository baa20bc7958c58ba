#pragma once
/// The "time_play" user property, as both play-time clocks report it.

#include <cstdint>

/// Sends the user property "time_play" with `totalSeconds` in decimal.
void ReportTimePlay(int32_t totalSeconds);
