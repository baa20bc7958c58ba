#pragma once
/// Registers the Draw mode's components (drawer, point, wall) with their fields and operations.

#include "engine/core/type_registry.h"

void registerDrawModeTypes(engine::TypeRegistry& registry);
