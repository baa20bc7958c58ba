/*
 * Passes one shared type registry through each module's own register function, the engine's
 * modules first and then the game's; a module added later needs its call here too.
 */
#include "app/register_types.h"

#include "devtools/register_devtools.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/register_physics.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "levelflow/register_levelflow.h"
#include "modes/register_modes.h"
#include "services/register_services.h"
#include "shell/register_shell.h"
#include "ui/register_game_ui.h"

void RegisterAllTypes() {
    // Held by reference so that each call below adds to the shared registry; a copy would be lost
    // on return.
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    engine::registerCoreTypes(r);
    engine::registerAudioTypes(r);
    engine::registerPhysicsTypes(r);
    engine::registerRenderTypes(r);
    engine::registerUiTypes(r);
    registerShellTypes(r);
    registerServicesTypes(r);
    registerLevelflowTypes(r);
    registerModesTypes(r);
    registerDevtoolsTypes(r);
    registerGameUiTypes(r);
}
