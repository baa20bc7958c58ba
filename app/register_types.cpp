#include "app/register_types.h"

#include "engine/core/type_registry.h"

void RegisterAllTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    engine::registerCoreTypes(r);
}
