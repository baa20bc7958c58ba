/*
 * Looks up one string in the settings file, reading and parsing the file again on each call. Each
 * kind of failure logs its own error.
 */
#include "services/app_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/content_path.h"
#include "engine/core/log.h"

namespace services {

std::optional<std::string> AppSettingString(const std::string& key) {
    const std::string where = std::string("content/") + kSettingsFile;
    std::string error;
    auto text = engine::ContentPath::ReadText(kSettingsFile, &error);
    if (!text) {
        engine::Debug::LogError(where + ": " + error + " (looking for \"" + key + "\")");
        return std::nullopt;
    }
    // With exceptions off, a syntax error gives a discarded value, which the check below turns
    // into nullopt.
    const auto root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Debug::LogError(where + ": not a JSON object (looking for \"" + key + "\")");
        return std::nullopt;
    }
    auto it = root.find(key);
    // The type is tested first because get would throw on a number or other non-string.
    if (it == root.end() || !it->is_string()) {
        engine::Debug::LogError(where + ": \"" + key + "\" is missing or not a string");
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace services
