/*
 * Carries the item with the finger and decides when the drag has solved the level. Update handles
 * press, follow and release in that order and tests the goal last, only while the item is still
 * held, so the frame of a release is not tested. `move` is the state these steps share: it gates
 * the following, the goal test and the idle shake. Start has to run before a press can be judged,
 * as it sets the camera and the pick-up reach.
 */
#include "modes/drag/item_drag.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "modes/finger.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"

using engine::Vector2;

namespace {

constexpr float kPickUpRadius = 1.5f;
constexpr float kSnapRadius = 1.5f;
constexpr float kMoveOutDistance = 2.5f;
constexpr float kSnapSeconds = 0.25f;

}  // namespace

void ItemDrag::Awake() {
    m_Tranform = &transform();
    Offset = {0, 0};
}

void ItemDrag::Start() {
    _camera = engine::Camera::main();
    distance = kPickUpRadius;
    origin_ = transform().position().xy();
    engine::Scheduler::Get().InvokeCall(
        *this, [this] { CallAnimShake(); }, 3, 6);
}

// A new shake starts from the rotation it finds; ending the one still running first puts the
// item back upright, so overlapping shakes cannot leave it tilted for good.
void ItemDrag::CallAnimShake() {
    ModeHost* host = ModeHost::Current();
    if (move || !host || host->playState() != GameState::Playing) return;
    shake_.Kill(true);
    shake_ = engine::Tween::DOShakeRotation(transform(), 2, {0, 0, 10}, 5, 50, true);
}

Vector2 ItemDrag::PointerWorld() {
    return finger::WorldPoint(_camera).value_or(transform().position().xy());
}

void ItemDrag::Update() {
    ModeHost* game = ModeHost::Require("ItemDrag");
    if (!game || game->playedMode() != GameMode::Drag || game->playState() != GameState::Playing)
        return;
    if (engine::Input::GetMouseButtonDown(0))
        Press();
    else if (engine::Input::GetMouseButton(0) && move)
        Drag();
    if (engine::Input::GetMouseButtonUp(0) && move) {
        // Cleared before the call, because CallAnimShake does nothing while the item is held and
        // the drop would get no wobble.
        move = false;
        CallAnimShake();
    }
    if (move) TestGoal();
}

void ItemDrag::Press() {
    const Vector2 finger = PointerWorld();
    // Item minus finger, so that adding it to the finger in Drag gives back the item's place: an
    // item at (2, 1) grabbed at (1.5, 1) keeps (0.5, 0) and does not jump to the fingertip.
    vectorDistance = transform().position().xy() - finger;
    const float length = vectorDistance.magnitude();
    engine::Debug::Log("distance : " + std::to_string(length));
    if (length <= distance) {
        move = true;
        _objLastPost = transform().position().xy();
        if (ModeHost* host = ModeHost::Current()) host->CheckHintTut();
    } else {
        move = false;
    }
}

bool ItemDrag::Reaches(Vector2 finger) const {
    return (transform().position().xy() - finger).magnitude() <= kPickUpRadius;
}

void ItemDrag::Drag() {
    finger::Follow{_cameraPos, _objLastPost, vector}.Step(
        transform(), PointerWorld() + Offset + vectorDistance, smoothFollow);
}

void ItemDrag::TestGoal() {
    ModeHost* host = ModeHost::Require("ItemDrag");
    LevelManager* level = host ? host->levelInPlay() : nullptr;
    if (!level) {
        engine::Debug::LogError("ItemDrag '" + gameObject().Path() + "': no level is being played");
        move = false;
        return;
    }
    if (!level->posSuccessDrag) {
        engine::Debug::LogError("ItemDrag '" + gameObject().Path() +
                                "': the level controller has no posSuccessDrag");
        move = false;
        return;
    }
    const engine::Vector3 target = level->posSuccessDrag->position();
    const Vector2 at = transform().position().xy();
    const float d = Vector2::Distance(at, target.xy());
    const bool wins = level->moveOut ? d >= kMoveOutDistance : d <= kSnapRadius;
    // A first touch on an item that already lies in the winning zone is not a solution: it
    // counts once the item has been outside that zone or carried a clear distance.
    if (!wins || Vector2::Distance(at, origin_) >= kMinimumMove) counts_ = true;
    // An item that starts 1.2 from the marker in the usual rule is within 1.5 at once, yet
    // carrying it 0.4 towards the marker solves nothing; at 1.0 from its start it counts. Once
    // set, counts_ stays set through later presses.
    if (!wins || !counts_) return;
    // Ending the hold keeps the next Update from following the finger or testing the goal again
    // until there is a new press.
    move = false;
    if (level->moveOut) {
        level->ShowSuccess();
        return;
    }
    // The snap finishes after this call has returned, so the callback keeps a Ref and tests it
    // before use.
    engine::Ref<LevelManager> solved(level);
    engine::Tween::DOMove(transform(), {target.x, target.y, 0}, kSnapSeconds).OnComplete([solved] {
        if (solved) solved->ShowSuccess();
    });
}
