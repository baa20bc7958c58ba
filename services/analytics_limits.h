#pragma once
/// The usual rules of analytics services for names and values. A report that breaks them is
/// typically dropped or cut by the real service without a word, so the stand-in names every
/// breach in the debug log while still recording the report as sent.

#include <string>
#include <utility>
#include <vector>

namespace services {

using AnalyticsParameter = std::pair<std::string, std::string>;

struct AnalyticsLimits {
    static constexpr size_t kMaxNameLength = 40;
    static constexpr size_t kMaxParameterValueLength = 100;
    static constexpr size_t kMaxParameters = 25;
    static constexpr size_t kMaxUserPropertyNameLength = 24;
    static constexpr size_t kMaxUserPropertyValueLength = 36;
};

/// One line per breach of an event; empty when the event is fine.
std::vector<std::string> CheckEvent(const std::string& name,
                                    const std::vector<AnalyticsParameter>& parameters);
/// One line per breach of a user property; empty when it is fine.
std::vector<std::string> CheckUserProperty(const std::string& name, const std::string& value);

}  // namespace services
