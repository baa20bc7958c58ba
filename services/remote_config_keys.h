#pragma once
/// The twelve remote values: key (the same on the service and in the preference store),
/// field and stored default, in the component's field order.

#include <array>
#include <climits>
#include <cstdint>

#include "services/remote_config_control.h"

struct RemoteConfigKey {
    const char* name;
    int32_t RemoteConfigControl::*field;
    int32_t defaultValue;
    /// The values the game accepts; anything outside is clamped to the nearer end (and
    /// logged) before it is used or stored, whether it came from the server or the store.
    int32_t min;
    int32_t max;
};

inline constexpr int32_t kAnyNegative = INT32_MIN;

/// The longest extra boot wait a remote value may ask for; a longer one would read to the
/// player as a hung loading screen.
inline constexpr int kStartAppMaxWaitSeconds = 15;

// Ranges:
//  - switches (*_enable, iOS_Content): 0 or 1;
//  - ads_interval, ads_interval_ios: 0 to 3600 seconds;
//  - time_load_startapp: up to 15 seconds of extra boot wait; a negative value keeps its
//    meaning (the default of 6 s, which the boot sequence applies) and is left alone;
//  - level thresholds (level_*): 0 to 10000, far past the last level of any sequence.
inline constexpr std::array<RemoteConfigKey, 12> kRemoteConfigKeys{{
    {"fullads_enable", &RemoteConfigControl::fullads_enable, 1, 0, 1},
    {"banner_enable", &RemoteConfigControl::banner_enable, 1, 0, 1},
    {"startapp_enable", &RemoteConfigControl::startapp_enable, 1, 0, 1},
    {"ads_interval", &RemoteConfigControl::ads_interval, 20, 0, 3600},
    {"ads_interval_ios", &RemoteConfigControl::ads_interval_ios, 20, 0, 3600},
    {"time_load_startapp", &RemoteConfigControl::time_load_startapp, 6, kAnyNegative,
     kStartAppMaxWaitSeconds},
    {"imposter_enable", &RemoteConfigControl::imposter_enable, 0, 0, 1},
    {"level_noads", &RemoteConfigControl::level_noads, 2, 0, 10000},
    {"iOS_Content", &RemoteConfigControl::iOS_Content, 0, 0, 1},
    {"level_active_shop", &RemoteConfigControl::level_active_shop, 20, 0, 10000},
    {"level_noads_mode_delete", &RemoteConfigControl::level_noads_mode_delete, 2, 0, 10000},
    {"level_unlock_mode_delete", &RemoteConfigControl::level_unlock_mode_delete, 30, 0, 10000},
}};

/// The order in which fetched values are copied into the fields.
inline constexpr std::array<const char*, 12> kRemoteConfigReadOrder{
    "fullads_enable",  "ads_interval",       "ads_interval_ios",        "banner_enable",
    "startapp_enable", "time_load_startapp", "imposter_enable",         "level_noads",
    "iOS_Content",     "level_active_shop",  "level_noads_mode_delete", "level_unlock_mode_delete"};

/// Keys whose stored value is always 1, whatever the server said this run.
inline constexpr std::array<const char*, 2> kRemoteConfigAlwaysStoredAsOne{"fullads_enable",
                                                                           "banner_enable"};
