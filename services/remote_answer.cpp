#include "services/remote_answer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_depth.h"

namespace services {

std::variant<RemoteAnswer, std::string> ParseRemoteAnswer(std::string_view text) {
    if (engine::JsonNestsDeeperThan(text)) return "the answer is " + engine::JsonTooDeepError();
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return std::string("the answer is not valid JSON");
    if (!root.is_object()) return std::string("the answer is not a JSON object");
    RemoteAnswer answer;
    for (const auto& [key, value] : root.items()) {
        // Booleans and strings are refused rather than guessed at: a typo on the server
        // must not turn into a switch value.
        if (!value.is_number() || !std::isfinite(value.get<double>()))
            return "the value of '" + key + "' is not a number";
        const double number = value.get<double>();
        if (key == kThrottleKey) {
            if (number < 0) return "'" + key + "' is negative";
            answer.throttleSeconds = number;
        } else {
            answer.values[key] = number;
        }
    }
    if (answer.throttleSeconds) answer.values.clear();
    return answer;
}

}  // namespace services
