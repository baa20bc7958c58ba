/*
 * Finds a key by its lower-cased name, trying two aliases before the EnumTraits table.
 */
#include "engine/input/key_code.h"

#include <cctype>
#include <string>

namespace engine {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string wanted = Lower(name);
    if (wanted == "back") return KeyCode::Escape;  // the phone's back key
    if (wanted == "enter") return KeyCode::Return;
    const auto& names = EnumTraits<KeyCode>::names;
    // The index doubles as the enum value, so both lists must share one order; starting at 1 makes
    // "none" return nullopt.
    for (size_t i = 1; i < names.size(); ++i)
        if (Lower(names[i]) == wanted) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
