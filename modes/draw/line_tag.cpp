/*
 * Looks up the level afresh for each contact, starting at the part's own object, so points and
 * walls store no reference to it.
 */
#include "modes/draw/line_tag.h"

#include "modes/level_manager.h"
#include "modes/mode_host.h"

namespace drawmode {

LevelManager* LevelOf(const engine::Component& part) {
    for (engine::GameObject* o = &part.gameObject(); o; o = o->parent())
        if (auto* level = o->GetComponent<LevelManager>()) return level;
    ModeHost* host = ModeHost::Current();
    return host ? host->levelInPlay() : nullptr;
}

}  // namespace drawmode
