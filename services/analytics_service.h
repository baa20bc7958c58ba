#pragma once
/// The analytics service as the game sees it: a user id, events with string parameters and
/// user properties. This build's service records what it receives in analytics.jsonl of the
/// data dir, and warns in the debug log about anything a real service would reject.

#include <string>
#include <vector>

#include "services/analytics_limits.h"

namespace services {

class AnalyticsService {
  public:
    static void SetUserId(const std::string& id);
    static void LogEvent(const std::string& name);
    /// Parameters in the order given; each value is sent as a string parameter.
    static void LogEvent(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace services
