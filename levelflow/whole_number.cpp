/*
 * Drops one leading plus, which std::from_chars does not accept, then parses what is left as
 * decimal.
 */
#include "levelflow/whole_number.h"

#include <charconv>

namespace levelflow {

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops end at the a; 2147483648 sets error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace levelflow
