/*
 * Gathers the level's components into a list, then offers the same stroke to those that take it.
 */
#include "modes/draw/winning_stroke.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace drawmode {

int HandOverWinningStroke(engine::GameObject& level, const std::vector<engine::Vector2>& stroke) {
    std::vector<engine::Component*> all;
    // WinningStrokeTaker does not derive from Component, so the search asks for plain Components
    // and the cast below picks the takers.
    level.GetComponentsInChildren<engine::Component>(all, true);
    int taken = 0;
    for (engine::Component* c : all)
        if (auto* taker = dynamic_cast<WinningStrokeTaker*>(c)) {
            taker->TakeWinningStroke(stroke);
            ++taken;
        }
    return taken;
}

}  // namespace drawmode
