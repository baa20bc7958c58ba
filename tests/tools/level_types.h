#pragma once
/// The component types a level template is built from, registered once per test program: what
/// the level checker's tests need to load a level as the game does.

#include "engine/core/type_registry.h"
#include "engine/physics/register_physics.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "levelflow/register_levelflow.h"
#include "modes/register_modes.h"

namespace leveltypes {

inline void RegisterOnce() {
    static const bool registered = [] {
        auto& r = engine::TypeRegistry::Get();
        engine::registerCoreTypes(r);
        engine::registerPhysicsTypes(r);
        engine::registerRenderTypes(r);
        engine::registerUiTypes(r);
        registerLevelflowTypes(r);
        registerModesTypes(r);
        return true;
    }();
    (void)registered;
}

}  // namespace leveltypes
