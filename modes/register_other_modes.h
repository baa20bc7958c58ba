#pragma once
/// Registers the component types of the Delete, Drag, Search and X-ray modes, the scripted
/// tutorial levels and the paint reveal, with their fields and operations, so that level
/// templates, `--set`, button bindings and dumps reach them by name.

#include "engine/core/type_registry.h"

void registerOtherModesTypes(engine::TypeRegistry& registry);
