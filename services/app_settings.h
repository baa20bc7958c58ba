#pragma once
/// Settings of the build that are not game data (keys of the platform services), from
/// content/settings.json: {"ads_app_key": "...", ...}.

#include <optional>
#include <string>

namespace services {

inline constexpr const char* kSettingsFile = "settings.json";
inline constexpr const char* kAdsAppKeySetting = "ads_app_key";

/// The string under `key`; nullopt, with a log line naming the file and the key, when the
/// file is missing or malformed or the key is absent or not a string.
std::optional<std::string> AppSettingString(const std::string& key);

}  // namespace services
