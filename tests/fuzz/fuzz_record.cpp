// The stored record ("DATABASE") and the stored dates, as text another tool may have written.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/date_time.h"
#include "shell/game_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const GameDataParse parsed = GameDataFromText(text);
    // Whatever was read must write back as a record that reads back the same.
    const std::string written = GameDataToText(parsed.data);
    const GameDataParse again = GameDataFromText(written);
    if (GameDataToText(again.data) != written) __builtin_trap();
    if (auto date = engine::DateTime::Parse(text)) {
        const std::string shown = date->ToString();
        auto back = engine::DateTime::Parse(shown);
        if (!back || back->ToString() != shown) __builtin_trap();
    }
    return 0;
}
