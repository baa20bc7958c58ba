/*
 * Narrows trigger contacts down to tagged items not found before and reports them to the level in
 * play.
 */
#include "modes/glass/check_mask.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "modes/glass/item_search.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"

void CheckMask::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag("ObjectSearch")) return;
    ItemSearch* item = object.GetComponent<ItemSearch>();
    if (!item || item->done) return;
    // Set before the level is told, and kept even when there is none, so a second contact stops at
    // the test above.
    item->done = true;
    if (LevelManager* level = ModeHost::LevelInPlay("CheckMask"))
        level->SuccessItem(object.transform());
}
