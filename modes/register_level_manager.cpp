/*
 * Ties the members of LevelManager and HintObject to string names in the type registry, so that
 * they can be reached by name. One static function describes each type as a chain of field and op
 * calls, and registerLevelControllerTypes runs both on the registry it is given. No level is
 * created or changed here.
 */
#include "engine/render/animator.h"
#include "engine/render/render_codecs.h"
#include "engine/render/sprite_renderer.h"
#include "modes/delete/hint_object.h"
#include "modes/level_manager.h"
#include "modes/register_modes.h"

struct LevelControllerRegistration {
    static void Level(engine::TypeRegistry& r) {
        using LM = LevelManager;
        // The quoted name and the member pointer are separate: renaming a member in C++ leaves its
        // published name alone, while changing the string cuts off whatever refers to the old one.
        // Settings and running state share the table, so countItem and isWin, which change as
        // Search items are found, are listed beside Destination and listObjectItem.
        r.add<LM>("LevelManager")
            .field("mode", &LM::mode)
            .field("typeEmoji", &LM::typeEmoji)
            .field("iconSuccess", &LM::iconSuccess)
            .field("posEmoji", &LM::posEmoji)
            .field("anim", &LM::anim)
            .field("textQuest", &LM::textQuest)
            .field("first", &LM::first)
            .field("success", &LM::success)
            .field("hint", &LM::hint)
            .field("hintInstan", &LM::hintInstan)
            .field("listHint", &LM::listHint)
            .field("listWall", &LM::listWall)
            .field("totalpoint", &LM::totalpoint)
            .field("presentcount", &LM::presentcount)
            .field("collisionWall", &LM::collisionWall)
            .field("isWin", &LM::isWin)
            .field("distance", &LM::distance)
            .field("posX_left", &LM::posX_left)
            .field("posX_right", &LM::posX_right)
            .field("posY_bottom", &LM::posY_bottom)
            .field("posY_top", &LM::posY_top)
            .field("listObjectItem", &LM::listObjectItem)
            .field("listObjectRemove", &LM::listObjectRemove)
            .field("Destination", &LM::Destination)
            .field("listDestination", &LM::listDestination)
            .field("totalItem", &LM::totalItem)
            .field("countItem", &LM::countItem)
            .field("itemXray", &LM::itemXray)
            .field("listObjectRemove_Xray", &LM::listObjectRemove_Xray)
            .field("posSuccessXray", &LM::posSuccessXray)
            .field("posSuccessDrag", &LM::posSuccessDrag)
            .field("itemDrag", &LM::itemDrag)
            .field("hideItem", &LM::hideItem)
            .field("moveOut", &LM::moveOut)
            .op("ShowSuccess", &LM::ShowSuccess)
            .op("SuccessPoint", &LM::SuccessPoint)
            .op("CollisionWall", &LM::CollisionWall)
            .op("ShowHintDraw", &LM::ShowHintDraw)
            .op("ShowHintSearch", &LM::ShowHintSearch)
            .op("ShowHintXray", &LM::ShowHintXray);
    }

    // HintObject is registered with the level controller rather than with the eraser types, so
    // registerOtherModesTypes must not add it a second time.
    static void DeleteHint(engine::TypeRegistry& r) {
        r.add<HintObject>("HintObject")
            .field("_anim", &HintObject::_anim)
            .field("spriteHint", &HintObject::spriteHint)
            .op("CallHint", &HintObject::CallHint)
            .op("CancelHint", &HintObject::CancelHint);
    }
};

// registerModesTypes calls this first, ahead of the draw mode and the other modes.
void registerLevelControllerTypes(engine::TypeRegistry& registry) {
    LevelControllerRegistration::Level(registry);
    LevelControllerRegistration::DeleteHint(registry);
}
