/*
 * Checks events and user properties against AnalyticsLimits and describes each breach in a line of
 * text. Names must be plain ASCII and are measured in bytes, while values may hold any text and
 * are measured in characters. Nothing is altered or refused here: the caller receives the list and
 * decides what to do with it.
 */
#include "services/analytics_limits.h"

namespace services {
namespace {

// Explicit ASCII ranges keep the answer independent of the locale, and no byte of a multi-byte
// UTF-8 character passes.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsNameChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

/// Why `name` is not a valid name of at most `maxLength` characters, or "".
std::string NameProblem(const std::string& name, size_t maxLength) {
    // Must come first, since front() below needs a non-empty string. Only the first problem found
    // is returned, so a name adds at most one line.
    if (name.empty()) return "is empty";
    if (name.size() > maxLength)
        return "has " + std::to_string(name.size()) + " characters (at most " +
               std::to_string(maxLength) + ")";
    if (!IsLetter(name.front())) return "does not start with a letter";
    for (char c : name)
        if (!IsNameChar(c)) return "has characters other than letters, digits and '_'";
    return "";
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

/// Limits on values count characters, not bytes: skip UTF-8 continuation bytes.
size_t CharacterCount(const std::string& text) {
    size_t n = 0;
    // The top two bits of a continuation byte are 10. For "é", bytes C3 A9, C3 is counted and A9
    // skipped, giving 1.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::vector<std::string> CheckEvent(const std::string& name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    std::vector<std::string> problems;
    const std::string event = "analytics event " + Quoted(name);
    if (auto p = NameProblem(name, AnalyticsLimits::kMaxNameLength); !p.empty())
        problems.push_back(event + ": the name " + p);
    // Exactly 25 parameters pass and 26 add this line; the loop below still checks each one.
    if (parameters.size() > AnalyticsLimits::kMaxParameters)
        problems.push_back(event + ": " + std::to_string(parameters.size()) +
                           " parameters (at most " +
                           std::to_string(AnalyticsLimits::kMaxParameters) + ")");
    // One parameter can add two lines, one for its name and one for its value.
    for (const auto& [key, value] : parameters) {
        if (auto p = NameProblem(key, AnalyticsLimits::kMaxNameLength); !p.empty())
            problems.push_back(event + ": parameter name " + Quoted(key) + " " + p);
        if (size_t n = CharacterCount(value); n > AnalyticsLimits::kMaxParameterValueLength)
            problems.push_back(event + ": value of " + Quoted(key) + " has " + std::to_string(n) +
                               " characters (at most " +
                               std::to_string(AnalyticsLimits::kMaxParameterValueLength) + ")");
    }
    return problems;
}

// Same checks as for events but with tighter limits: a value of 36 characters passes and one of 37
// is reported.
std::vector<std::string> CheckUserProperty(const std::string& name, const std::string& value) {
    std::vector<std::string> problems;
    const std::string property = "user property " + Quoted(name);
    if (auto p = NameProblem(name, AnalyticsLimits::kMaxUserPropertyNameLength); !p.empty())
        problems.push_back(property + ": the name " + p);
    if (size_t n = CharacterCount(value); n > AnalyticsLimits::kMaxUserPropertyValueLength)
        problems.push_back(property + ": the value has " + std::to_string(n) +
                           " characters (at most " +
                           std::to_string(AnalyticsLimits::kMaxUserPropertyValueLength) + ")");
    return problems;
}

}  // namespace services
