// The level controller's own part: handing each moment of the level to its mode's rules, and
// the one entry into success that every mode and script reports through.

#include "modes/level_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/animator.h"
#include "modes/mode_host.h"
#include "modes/mode_rules.h"
#include "modes/scene_helpers.h"
#include "shell/game_manager.h"
#include "shell/stored_switch.h"

namespace {

constexpr int kSuccessVibrationMs = 25;

}  // namespace

const ModeRules& LevelManager::rules() const {
    // The choice is made once and kept, so changing the level's mode after the first call has no
    // effect on the rules used.
    if (!rules_) rules_ = &ModeRules::Of(*this);
    return *rules_;
}

void LevelManager::Start() {
    if (iconSuccess)
        iconSuccess->gameObject().SetActive(false);
    else
        scene::LogContentProblem(gameObject().name(), "LevelManager.iconSuccess is not set");
    scene::SetShownOf(anim, true);
    rules().Prepare(*this);
}

void LevelManager::Update() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    ModeHost* host = ModeHost::Current();
    // Once ShowSuccess has moved the host out of Playing, later releases are no longer judged.
    if (!host || host->playState() != GameState::Playing) return;
    rules().JudgeRelease(*this);
}

void LevelManager::ShowSuccess() {
    if (ModeHost* host = ModeHost::Require("LevelManager.ShowSuccess"))
        host->SetPlayState(GameState::Success);
    const SuccessStaging staging = rules().staging();
    if (staging.vibrate) stored_switch::Buzz(kSuccessVibrationMs);
    rules().PresentSuccess(*this);
    if (staging.winDelay > 0)
        StartCoroutine(Win(staging.winDelay));
    else
        WinNow();
}

engine::Routine LevelManager::Win(float time) {
    co_await engine::WaitForSeconds(time);
    GameManager::Instance()->PlaySoundWin();
    // The win screen waits for the level's own win animation when it has one.
    if (anim) anim->Play("WinAnimation");
    // The host gets 2 seconds when there is an animation to watch, otherwise 1.
    HandOverWin(anim ? 2 : 1);
}

void LevelManager::WinNow() {
    GameManager::Instance()->PlaySoundWin();
    HandOverWin(1);
}

void LevelManager::HandOverWin(float timeDelay) {
    if (ModeHost* host = ModeHost::Require("LevelManager.Win")) host->WinLevel(timeDelay);
}

void LevelManager::SuccessPoint() {
    // Only counts; no success is declared here, even when the total is reached.
    ++presentcount;
}

void LevelManager::CollisionWall() {
    // Stays set for repeated touches, as nothing in this class clears it.
    collisionWall = true;
}

void LevelManager::SuccessItem(engine::Transform& item) {
    rules().ItemFound(*this, item);
}
