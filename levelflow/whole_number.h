#pragma once
/// Reading a level number typed by a person.

#include <cstdint>
#include <optional>
#include <string_view>

namespace levelflow {

/// The text as a decimal whole number (an optional sign and digits, nothing else); nothing
/// when it is anything else or does not fit 32 bits.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

}  // namespace levelflow
