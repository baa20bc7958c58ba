/*
 * Writes user ids, events and user properties as entries of the "analytics" journal. Events and
 * properties are first checked against the limits and each breach becomes a log warning, but the
 * entry is written all the same, with its name and values uncut.
 */
#include "services/analytics_service.h"

#include "engine/core/journal.h"
#include "engine/core/log.h"

namespace services {
namespace {

void WarnAbout(const std::vector<std::string>& problems) {
    for (const auto& p : problems) engine::Debug::LogWarning(p);
}

}  // namespace

void AnalyticsService::SetUserId(const std::string& id) {
    engine::Journal::Write("analytics", {{"type", "user_id"}, {"value", id}});
}

void AnalyticsService::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void AnalyticsService::LogEvent(const std::string& name,
                                const std::vector<AnalyticsParameter>& parameters) {
    WarnAbout(CheckEvent(name, parameters));
    // An array of [key, value] pairs instead of an object keeps the caller's order and any
    // repeated keys.
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& [key, value] : parameters)
        params.push_back(nlohmann::ordered_json::array({key, value}));
    engine::Journal::Write("analytics", {{"type", "event"}, {"name", name}, {"params", params}});
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    WarnAbout(CheckUserProperty(name, value));
    engine::Journal::Write("analytics",
                           {{"type", "user_property"}, {"name", name}, {"value", value}});
}

}  // namespace services
