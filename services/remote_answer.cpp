#include "services/remote_answer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_depth.h"

namespace services {
namespace {

/// Reads a JSON text's events and keeps none: only whether the text is well formed matters.
struct Acceptor {
    using json = nlohmann::json;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }
};

/// Whether `text` begins with one whole JSON value, whatever follows it.
bool StartsWithWholeJson(std::string_view text) {
    Acceptor acceptor;
    return nlohmann::json::sax_parse(text, &acceptor, nlohmann::json::input_format_t::json,
                                     /*strict=*/false);
}

constexpr const char* kTrailingBytes = "the answer has bytes after its JSON";

}  // namespace

std::variant<RemoteAnswer, std::string> ParseRemoteAnswer(std::string_view text) {
    if (engine::JsonNestsDeeperThan(text)) return "the answer is " + engine::JsonTooDeepError();
    // The parser takes a NUL byte for the end of the text, so a body padded with them (or with
    // anything behind one) would pass as its first part: the text is judged up to it, and
    // whatever follows a whole value is refused.
    const size_t nul = text.find('\0');
    const std::string_view json = text.substr(0, nul);
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded())
        return std::string(StartsWithWholeJson(json) ? kTrailingBytes
                                                     : "the answer is not valid JSON");
    if (nul != std::string_view::npos) return std::string(kTrailingBytes);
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
