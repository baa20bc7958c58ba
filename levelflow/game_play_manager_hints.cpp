// The hint button, what each mode shows as its hint, the drag-hint hand, and the hint count
// with its once-only reports.

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "levelflow/game_play_manager.h"
#include "modes/level_manager.h"
#include "modes/mode_rules.h"
#include "modes/scene_helpers.h"
#include "modes/tutorial/tutorial_feedback.h"
#include "services/ads_manager.h"
#include "shell/constant.h"
#include "shell/game_manager.h"
#include "shell/milestone_events.h"
#include "shell/progress.h"

namespace {

/// The hand sits below and to the right of what it drags, like a fingertip.
const engine::Vector3 kHandOffset(0.55f, -0.45f, 0);
constexpr float kHandMoveSeconds = 2.5f;
// The hand moves for 2.5 s of each 5 s cycle and stays hidden for the rest. Keep the cycle longer
// than the move, or the end of one move would hide the hand that the next has just shown.
constexpr float kDragHintCycleSeconds = 5.0f;
/// The nudge towards the hint: the button swells by a fifth and settles, twice.
constexpr float kNudgeScale = 1.2f;
constexpr float kNudgeSwellSeconds = 0.18f;
constexpr float kNudgeSettleSeconds = 0.22f;
// Two swells of 0.18 s up and 0.22 s down take about 0.8 s in all.
constexpr int kNudgeSwells = 2;
/// Main-sequence level whose hint is free (it teaches the hint button).
constexpr int32_t kFreeHintLevel = 2;

/// The finger went down this frame on the level rather than on one of the scene's buttons.
bool PressedInPlayArea() {
    if (!engine::Input::GetMouseButtonDown(0)) return false;
    auto* control = engine::EventSystem::SelectableAt(engine::Input::pointerDownPosition());
    // A press on empty space, or on a selectable that has no Button component, still counts as a
    // press on the level.
    return !control || !control->gameObject().GetComponent<engine::Button>();
}

}  // namespace

void GamePlayManager::ClickButtonHint() {
    GameManager* shell = GameManager::Instance();
    shell->PLaySoundButton();
    // Chapter::Max stands for the main sequence here, so level 2 of any other chapter takes the
    // rewarded path below.
    if (shell->currentChapter == Chapter::Max && currentLevel == kFreeHintLevel) {
        scene::SetShown(btnHint, false);
        // The free hint skips ShowHintSuccess, so it neither sets useHint nor adds to the hint
        // count.
        if (LevelManager* level = levelManager.get()) level->ShowHintDraw();
        scene::SetShown(tutorial_lv2, false);
        // While this flag is set, Update turns away every press on the level; clearing it lets the
        // player draw.
        showTutLv2 = false;
        return;
    }
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Debug::LogWarning("ClickButtonHint: no AdsManager is running; no hint offered");
        return;
    }
    // The reward may arrive after this scene is gone, so the callback holds a Ref and checks it
    // instead of using a bare `this`.
    engine::Ref<GamePlayManager> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (self) self->ShowHintSuccess();
        },
        Constant::REWARDADS_HINT);
}

void GamePlayManager::ShowHintSuccess() {
    // Set before the hint is shown, because the ShowTutDrag loop runs only while this is true.
    useHint = true;
    scene::SetShown(btnHint, false);
    ShowModeHint();
    CountHint();
}

void GamePlayManager::ShowModeHint() {
    LevelManager* level = levelManager.get();
    if (!level) {
        engine::Debug::LogWarning("ShowHintSuccess: no level controller to show the hint");
        return;
    }
    // The rules of the level's mode choose what to show and act on this scene as their ModeHost; a
    // drag hint comes back through StartDragHint.
    level->rules().ShowHint(*level, *this);
}

void GamePlayManager::NudgeHint() {
    // The flag also protects the size read below: a nudge begun in mid-swell would take the
    // enlarged scale for the button's own and leave it too big.
    if (hintNudging_ || !btnHint || !btnHint->activeInHierarchy()) return;
    hintNudging_ = true;
    SwellHint(kNudgeSwells, btnHint->transform().localScale);
}

void GamePlayManager::SwellHint(int left, engine::Vector3 size) {
    if (!btnHint || left == 0) {
        hintNudging_ = false;
        return;
    }
    engine::Ref<GamePlayManager> self(this);
    engine::Transform& button = btnHint->transform();
    engine::Tween::DOScale(button, size * kNudgeScale, kNudgeSwellSeconds)
        .OnComplete([self, left, size] {
            if (!self || !self->btnHint) return;
            engine::Tween::DOScale(self->btnHint->transform(), size, kNudgeSettleSeconds)
                .OnComplete([self, left, size] {
                    if (self) self->SwellHint(left - 1, size);
                });
        });
}

void GamePlayManager::StartDragHint() {
    modeDrag_corou = StartCoroutine(ShowTutDrag());
}

void GamePlayManager::CountHint() {
    std::optional<Progress::Once> milestone = Progress::CountHint();
    // An empty result means this hint reached no milestone, and nothing is sent.
    if (milestone) SendMilestoneOnce(*milestone, Progress::Name(*milestone));
}

engine::Routine GamePlayManager::ShowTutDrag() {
    // The condition is tested once per cycle, so after a win the routine can linger for up to 5 s
    // before it ends, without showing the hand again.
    while (gameState == GameState::Playing && useHint) {
        LevelManager* level = levelManager.get();
        // The level and its drag parts are looked up anew each cycle; if one is missing, that
        // cycle passes without a hand and the loop goes on.
        if (level && level->itemDrag && level->posSuccessDrag && modeDrag_Tut) ShowDragHand(*level);
        co_await engine::WaitForSecondsRealtime(kDragHintCycleSeconds);
    }
}

void GamePlayManager::ShowDragHand(LevelManager& level) {
    engine::Transform& hand = *modeDrag_Tut;
    hand.SetPosition(level.itemDrag->transform().position() + kHandOffset);
    hand.gameObject().SetActive(true);
    engine::Ref<engine::GameObject> handObject(hand.gameObject());
    // Both ends carry the same offset, so the hand's path runs parallel to the item's: a goal at
    // (2, 1) ends the move at (2.55, 0.55). The goal is read once, when the move starts.
    engine::Tween::DOMove(hand, level.posSuccessDrag->position() + kHandOffset, kHandMoveSeconds)
        .OnComplete([handObject] { scene::SetShown(handObject, false); });
}

void GamePlayManager::Update() {
    if (gameState != GameState::Playing || !PressedInPlayArea()) return;
    // Level 2's drawing waits for the bulb: its line stays and says so again.
    if (showTutLv2) {
        tutorial::RejectPress(tutorial_lv2.get());
        return;
    }
    HideGuidance();
}

void GamePlayManager::HideGuidance() {
    for (const auto* shown : {&tutorial_lv1, &tutorial_lv2, &tutorial_lv3, &tutorial_lv7,
                              &tutorial_lv8, &tutorial_lv13})
        scene::SetShown(*shown, false);
}

// Clears the hint flag along with the hands of these three tutorials; HideGuidance hides all six
// but leaves the flags alone.
void GamePlayManager::CheckHintTut() {
    isShowHint = false;
    scene::SetShown(tutorial_lv7, false);
    scene::SetShown(tutorial_lv8, false);
    scene::SetShown(tutorial_lv13, false);
}
