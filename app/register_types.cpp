#include "app/register_types.h"

#include "engine/audio/audio_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/register_physics.h"

void RegisterAllTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    engine::registerCoreTypes(r);
    engine::registerAudioTypes(r);
    engine::registerPhysicsTypes(r);
}
