#include "modes/register_modes.h"

#include "modes/draw/register_draw_mode.h"
#include "modes/register_other_modes.h"

// Each mode registers its own types; the other modes add their call below.
void registerModesTypes(engine::TypeRegistry& registry) {
    registerLevelControllerTypes(registry);
    registerDrawModeTypes(registry);
    registerOtherModesTypes(registry);
}
