#pragma once
/// The live state of every loaded scene as JSON: every object with its path, flags, world
/// placement and every registered field of every component.

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::ordered_json DumpState();

}  // namespace engine
