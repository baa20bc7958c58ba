#pragma once
/// Registers the shell's component types (and the daily login counter) with their fields and
/// operations, so that scenes, `--set`, button bindings and dumps can reach them by name.

#include "engine/core/type_registry.h"

void registerShellTypes(engine::TypeRegistry& registry);
