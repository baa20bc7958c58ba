#pragma once
/// Registers the services' component types (ads, remote configuration, analytics back-end,
/// social events) with their fields and operations.

#include "engine/core/type_registry.h"

void registerServicesTypes(engine::TypeRegistry& registry);
