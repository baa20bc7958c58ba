#pragma once
/// The twelve remote values: key (the same on the service and in the preference store),
/// field and stored default, in the component's field order.

#include <array>
#include <cstdint>

#include "services/remote_config_control.h"

struct RemoteConfigKey {
    const char* name;
    int32_t RemoteConfigControl::*field;
    int32_t defaultValue;
};

/// The longest extra boot wait a remote value may ask for; a longer one would read to the
/// player as a hung loading screen. Held where the wait is taken (shell/boot_timing.h): the
/// value itself is kept and stored as served.
inline constexpr int kStartAppMaxWaitSeconds = 15;

// Every value is kept and stored as the server sent it (truncated to a whole number), keys the
// game never reads too: what a value means is decided where it is used, so a reader that holds
// one to a range does so there and nowhere else.
inline constexpr std::array<RemoteConfigKey, 12> kRemoteConfigKeys{{
    {"fullads_enable", &RemoteConfigControl::fullads_enable, 1},
    {"banner_enable", &RemoteConfigControl::banner_enable, 1},
    {"startapp_enable", &RemoteConfigControl::startapp_enable, 1},
    {"ads_interval", &RemoteConfigControl::ads_interval, 20},
    {"ads_interval_ios", &RemoteConfigControl::ads_interval_ios, 20},
    {"time_load_startapp", &RemoteConfigControl::time_load_startapp, 6},
    {"imposter_enable", &RemoteConfigControl::imposter_enable, 0},
    {"level_noads", &RemoteConfigControl::level_noads, 2},
    {"iOS_Content", &RemoteConfigControl::iOS_Content, 0},
    {"level_active_shop", &RemoteConfigControl::level_active_shop, 20},
    {"level_noads_mode_delete", &RemoteConfigControl::level_noads_mode_delete, 2},
    {"level_unlock_mode_delete", &RemoteConfigControl::level_unlock_mode_delete, 30},
}};

/// The order in which fetched values are copied into the fields.
inline constexpr std::array<const char*, 12> kRemoteConfigReadOrder{
    "fullads_enable",  "ads_interval",       "ads_interval_ios",        "banner_enable",
    "startapp_enable", "time_load_startapp", "imposter_enable",         "level_noads",
    "iOS_Content",     "level_active_shop",  "level_noads_mode_delete", "level_unlock_mode_delete"};

/// Keys whose stored value is always 1, whatever the server said this run.
inline constexpr std::array<const char*, 2> kRemoteConfigAlwaysStoredAsOne{"fullads_enable",
                                                                           "banner_enable"};
