/*
 * While a Search or X-ray level is in play, turns a held press into glass movement. The frame of
 * the press settles whether the hold counts, and later frames of that hold ease the glass along.
 */
#include "modes/glass/move_glass.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "modes/finger.h"
#include "modes/mode_host.h"

using engine::Vector2;

void MoveGlass::Awake() {
    Instance = this;
    // With the finger at (2, 0) the glass heads for (0.9, 1.1).
    Offset = {-1.1f, 1.1f};
}

void MoveGlass::Start() {
    _camera = engine::Camera::main();
}

void MoveGlass::Update() {
    ModeHost* game = ModeHost::Require("MoveGlass");
    if (!game) return;
    const GameMode mode = game->playedMode();
    const bool glassMode = mode == GameMode::Search || mode == GameMode::Xray;
    if (!glassMode || game->playState() != GameState::Playing) return;
    if (engine::Input::GetMouseButtonDown(0))
        Press();
    else if (engine::Input::GetMouseButton(0) && !clickUI)
        Follow();
}

void MoveGlass::Press() {
    if (engine::EventSystem::IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId)) {
        clickUI = true;
        return;
    }
    clickUI = false;
    // Follow eases from this stored position, so it must be where the glass stands now, not where
    // an earlier drag left it.
    _objLastPost = transform().position().xy();
    if (ModeHost* game = ModeHost::Current()) {
        if (game->hintShowing()) game->SetHintShowing(false);
        game->CheckHintTut();
    }
}

void MoveGlass::Follow() {
    auto at = finger::WorldPoint(_camera);
    if (!at) return;
    finger::Follow{_cameraPos, _objLastPost, vector}.Step(transform(), *at + Offset, smoothFollow);
}
