/*
 * Makes the glass follow the finger while a Search or X-ray level is being played. A press decides
 * whether the touch belongs to the UI or to the glass and records where the glass stands. Later
 * frames with the button held start from that point and ease the glass towards the finger.
 */
#include "modes/move_glass.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/level_manager.h"
#include "modes/play_area.h"

using engine::Vector2;

void MoveGlass::Awake() {
    Instance = this;
    Offset = {-1.1f, 1.1f};
}

void MoveGlass::Start() {
    _camera = engine::Camera::main();
}

void MoveGlass::Update() {
    GamePlayManager* game = GamePlayManager::Instance();
    const bool glassMode = game->gameMode == GameMode::Search || game->gameMode == GameMode::Xray;
    if (!glassMode || game->gameState != GameState::Playing) return;
    if (engine::Input::GetMouseButtonDown(0))
        Press();
    else if (engine::Input::GetMouseButton(0) && !clickUI)
        Follow();
}

void MoveGlass::Press() {
    if (engine::EventSystem::IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId)) {
        // Stays set until a press lands outside the UI, so sliding off a button with the finger
        // still down does not pull the glass along.
        clickUI = true;
        return;
    }
    clickUI = false;
    _objLastPost = transform().position().xy();
    GamePlayManager* game = GamePlayManager::Instance();
    if (game->isShowHint) game->isShowHint = false;
    game->CheckHintTut();
}

void MoveGlass::Follow() {
    if (!_camera) _camera = engine::Camera::main();
    if (!_camera) return;
    const Vector2 screen = engine::Input::mousePosition();
    const Vector2 finger = _camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    // The offset goes in before the clamp, so it is the glass and not the finger that stays in the
    // area: a finger at x -5.5 gives -6.6, held at -6.
    _cameraPos = playarea::Clamp(finger + Offset);
    vector = Vector2::Lerp(_objLastPost, _cameraPos, smoothFollow);
    transform().SetPosition({vector.x, vector.y, 0});
    _objLastPost = vector;
}
