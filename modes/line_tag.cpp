/*
 * Finds the level controller for a component by climbing from its own object through the parents,
 * nearest first, before searching the whole world.
 */
#include "modes/line_tag.h"

#include "engine/core/world.h"
#include "modes/level_manager.h"

namespace drawmode {

LevelManager* LevelOf(const engine::Component& part) {
    for (engine::GameObject* o = &part.gameObject(); o; o = o->parent())
        if (auto* level = o->GetComponent<LevelManager>()) return level;
    return engine::World::Get().FindObjectOfType<LevelManager>();
}

}  // namespace drawmode
