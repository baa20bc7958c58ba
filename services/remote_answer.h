#pragma once
/// What a remote-configuration server answers: a JSON object of key to number. The key
/// "__throttle_seconds" stands for a server that refuses to answer for that many seconds
/// (how tests and scripts make the service throttle).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace services {

struct RemoteAnswer {
    std::map<std::string, double> values;
    /// Set when the server throttles instead of answering; values are then empty.
    std::optional<double> throttleSeconds;
};

inline constexpr std::string_view kThrottleKey = "__throttle_seconds";

/// The answer, or why the text is not one (not JSON, not an object, a value that is not a
/// finite number, a negative throttle).
std::variant<RemoteAnswer, std::string> ParseRemoteAnswer(std::string_view text);

}  // namespace services
