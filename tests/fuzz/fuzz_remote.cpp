// A remote-configuration answer, as a server may send it: parsed, and every value turned
// into the game's 32-bit switches.

#include <cstdint>
#include <string_view>
#include <variant>

#include "services/remote_answer.h"
#include "services/remote_value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = services::ParseRemoteAnswer(text);
    if (const auto* answer = std::get_if<services::RemoteAnswer>(&parsed)) {
        for (const auto& [key, value] : answer->values) (void)services::TruncateToInt32(value);
        if (answer->throttleSeconds && *answer->throttleSeconds < 0) __builtin_trap();
    }
    return 0;
}
