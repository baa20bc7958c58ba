#pragma once
/// Registers the component types of every play mode.

#include "engine/core/type_registry.h"

void registerModesTypes(engine::TypeRegistry& registry);
/// The level controller (LevelManager) and the Delete hint marker; part of registerModesTypes.
void registerLevelControllerTypes(engine::TypeRegistry& registry);
