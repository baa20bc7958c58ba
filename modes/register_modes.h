#pragma once
/// Registers the component types of every play mode.

#include "engine/core/type_registry.h"

void registerModesTypes(engine::TypeRegistry& registry);
