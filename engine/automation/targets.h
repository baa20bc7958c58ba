#pragma once
/// Script targets and selectors' object addresses:
///   "@Type.field" / "@Type.field[2]"  the object held in that field of the first live Type;
///   "#Type.Method" / "#Type.Method(ARG)"  the first shown control bound to that operation;
///   "path/of/object"  by names from the scene root (the scene name may lead the path); a name
///                     shared by siblings takes its position, "Points/Point[2]" (object_path.h).

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace engine {

/// The JSON value of Type.field of the first live component of Type; nullopt with `error`
/// set when the type or field is unknown or no such component lives.
std::optional<nlohmann::json> ReadComponentField(std::string_view typeDotField, std::string* error);

/// Resolves a TARGET to an object; null with `error` set when nothing matches.
GameObject* ResolveTarget(std::string_view target, std::string* error);

/// The text shown by a label on the object: the "text" field of its first component that has
/// one.
std::optional<std::string> TextOf(const GameObject& object);

}  // namespace engine
