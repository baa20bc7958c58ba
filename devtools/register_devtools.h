#pragma once
/// Registers the testers' tools (the second level-jump panel, the frame-rate label, the spin
/// component and the mode-cut marker) for scenes, `--set`, button bindings and dumps.

#include "engine/core/type_registry.h"

void registerDevtoolsTypes(engine::TypeRegistry& registry);
