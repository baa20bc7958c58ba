#pragma once
/// Questions the script runner asks about the interface: where a control is and which
/// control runs an operation.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

class Button;

/// Centre of a shown interface element in logical screen pixels (origin top-left); nullopt
/// when it is not shown (inactive, or not inside a drawn canvas).
std::optional<Vector2> ScreenCenterOf(const GameObject& object);

/// Every shown, enabled Button, in draw order (bottom first). Each one's bindings are in
/// button->onClick.bindings.
std::vector<Button*> ShownButtons();

/// The first shown Button (in draw order) bound to Type.operation, with that argument when
/// one is given (compared as JSON values; a string also matches the argument's JSON text).
GameObject* FindBoundControl(std::string_view type, std::string_view operation,
                             const std::optional<nlohmann::json>& argument);

}  // namespace engine
