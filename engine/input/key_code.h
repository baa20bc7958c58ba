#pragma once
/// Keys the game and the text fields react to. Escape doubles as the phone's back key.

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/field_codec.h"

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
};

template <>
struct EnumTraits<KeyCode> {
    static constexpr std::array<std::string_view, 11> names{
        "None",  "Escape",    "Return",     "Backspace", "Delete",   "Tab",
        "Space", "LeftArrow", "RightArrow", "UpArrow",   "DownArrow"};
};

/// Key by a script's spelling, case-insensitive ("escape", "Return"; "back" and "enter" too).
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
