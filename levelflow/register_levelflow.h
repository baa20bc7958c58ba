#pragma once
/// Registers the level flow's component types (the in-game controller, the level-side
/// before/after switch) and the popup animator, with all
/// their fields and operations, for scenes, templates, `--set`, button bindings and dumps.

#include "engine/core/type_registry.h"

void registerLevelflowTypes(engine::TypeRegistry& registry);
