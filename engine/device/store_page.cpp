/*
 * Reads the store id from the settings file, checks it and builds the store page address from it.
 * A failed read, bad JSON or a rejected id all go through Fallback, which logs the reason, so
 * callers get an id either way. Opening the page goes through Application::OpenURL.
 */
#include <nlohmann/json.hpp>

#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"

namespace engine {
namespace {

constexpr const char* kSettingsFile = "settings.json";

// A store id is a dotted name such as "com.example.game": letters, digits and underscores
// between single dots, nothing that could change the meaning of the URL it goes into.
bool IsStoreId(const std::string& id) {
    if (id.empty() || id.front() == '.' || id.back() == '.') return false;
    char previous = 0;
    for (char c : id) {
        bool word =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        // A dot passes only after a character that is not a dot, so "a..b" fails at its second
        // dot.
        if (!word && !(c == '.' && previous != '.')) return false;
        previous = c;
    }
    return true;
}

std::string Fallback(const std::string& why) {
    Debug::LogWarning("store page: " + why + "; using '" + Device::kFallbackStoreId + "'");
    return Device::kFallbackStoreId;
}

}  // namespace

std::string Device::StoreId() {
    std::string error;
    auto text = ContentPath::ReadText(kSettingsFile, &error);
    if (!text) return Fallback(error);
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // next.
    auto settings = nlohmann::json::parse(*text, nullptr, false);
    if (settings.is_discarded() || !settings.is_object())
        return Fallback(std::string(kSettingsFile) + " is not a JSON object");
    auto it = settings.find("store_id");
    // The is_string test must precede get<std::string>, which throws on another type.
    if (it == settings.end() || !it->is_string() || !IsStoreId(it->get<std::string>()))
        return Fallback(std::string(kSettingsFile) + " has no valid \"store_id\"");
    return it->get<std::string>();
}

std::string Device::StorePageUrl() {
    return "https://play.google.com/store/apps/details?id=" + StoreId();
}

void Device::OpenStorePage() {
    Application::OpenURL(StorePageUrl());
}

}  // namespace engine
