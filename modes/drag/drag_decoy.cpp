/*
 * Turns a press near the prop into a wobble and a click. On the frame the button goes down during
 * play in Drag mode, Update takes the finger's world point, tests it against the prop's radius,
 * then asks the level's items whether one of them would pick it up. Only a press that no item
 * claims goes on to React.
 */
#include "modes/drag/drag_decoy.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "modes/drag/item_drag.h"
#include "modes/finger.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "shell/game_manager.h"

namespace {

constexpr float kWobbleSeconds = 0.5f;
constexpr int kWobbleVibrato = 10;

bool AnItemTakesIt(const LevelManager& level, engine::Vector2 finger) {
    std::vector<ItemDrag*> items;
    level.gameObject().GetComponentsInChildren<ItemDrag>(items, false);
    for (const ItemDrag* item : items)
        if (item->Reaches(finger)) return true;
    return false;
}

}  // namespace

bool DragDecoy::Answers(engine::Vector2 finger) const {
    return (transform().position().xy() - finger).magnitude() <= radius;
}

void DragDecoy::Update() {
    ModeHost* host = ModeHost::Current();
    if (!host || host->playedMode() != GameMode::Drag || host->playState() != GameState::Playing)
        return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const std::optional<engine::Vector2> finger = finger::WorldPoint(engine::Camera::main());
    if (!finger || !Answers(*finger)) return;
    const LevelManager* level = host->levelInPlay();
    // The items read the same press in their own Update, so the decoy has to give way by itself.
    // With no level in play there is no item to ask, and it reacts.
    if (level && AnItemTakesIt(*level, *finger)) return;
    React();
}

void DragDecoy::React() {
    engine::Debug::Log("decoy : " + gameObject().name());
    // A wobble still running would hand the next one a turned start to return to.
    shake_.Kill(true);
    shake_ = engine::Tween::DOShakeRotation(transform(), kWobbleSeconds, {0, 0, wobble},
                                            kWobbleVibrato, 50, true);
    GameManager::Instance()->PLaySoundButton();
}
