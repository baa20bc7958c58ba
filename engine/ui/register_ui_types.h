#pragma once
/// Registers the interface components (Canvas, CanvasScaler, RectTransform, Image, Text,
/// Button, InputField and their bases) with their fields and operations.

#include "engine/core/type_registry.h"

namespace engine {

void registerUiTypes(TypeRegistry& registry);

}  // namespace engine
