// Judging a stroke at release, the success reports of the modes, and the staging of the win.

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/device/handheld.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/level_manager.h"
#include "levelflow/release_check.h"
#include "levelflow/scene_helpers.h"
#include "modes/draw_line.h"
#include "modes/eraser.h"
#include "shell/constant.h"
#include "shell/game_manager.h"

namespace {

constexpr int kSuccessVibrationMs = 25;
// Time between the success pictures and the win screen.
constexpr float kWinDelaySeconds = 0.5f;
// A found cover lifts off its hiding place and tips away while it fades, so the player sees
// it open rather than blink out.
constexpr float kCoverLiftSeconds = 0.4f;
constexpr float kCoverLiftHeight = 1.0f;
constexpr float kCoverTiltDegrees = 14.0f;
constexpr float kItemGrowSeconds = 0.3f;
constexpr float kItemFlySeconds = 1.0f;
constexpr float kXrayFlySeconds = 0.3f;
const engine::Vector3 kItemGrownScale(1.3f, 1.3f, 0);
const engine::Vector3 kItemRestScale(1, 1, 0);

void PlayState(const engine::Ref<engine::Animator>& animator, const std::string& state) {
    if (animator) animator->Play(state);
}

}  // namespace

void LevelManager::Update() {
    CheckRelease();
}

// Runs each frame but acts only on the frame of release and only while Playing. ShowSuccess leaves
// that state, so a solved level is not judged twice. Draw and Delete are judged here; Search and
// X-ray report through SuccessItem instead.
void LevelManager::CheckRelease() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    if (GamePlayManager::Instance()->gameState != GameState::Playing) return;
    switch (mode) {
        case GameMode::Draw:
            // The counters were filled during the stroke by SuccessPoint and CollisionWall.
            if (levelflow::JudgeStroke(presentcount, totalpoint, collisionWall, isWin) ==
                levelflow::StrokeVerdict::Solved) {
                isWin = true;
                ShowSuccess();
            } else {
                // A failed stroke leaves nothing behind: both the wall flag and the point count
                // start afresh for the next try.
                collisionWall = false;
                presentcount = 0;
                // The player sees the try fail instead of the line just vanishing.
                if (DrawLine* drawer = DrawLine::Shown()) drawer->ShowFailedStroke();
            }
            break;
        case GameMode::Delete:
            // CheckWin runs this frame's brush step first if it has not run yet, so the
            // stroke's last step counts towards this verdict.
            if (Eraser::Instance()->CheckWin()) {
                ShowSuccess();
                Eraser::Instance()->ResetEraser();
            }
            break;
        default:
            break;
    }
}

// The shared path to a win: state, vibration, pictures, then Win after half a second. Changing the
// state first also makes running search and x-ray hints end, since they continue only while
// Playing.
void LevelManager::ShowSuccess() {
    GamePlayManager::Instance()->gameState = GameState::Success;
    // The preference stores "off", so an absent value reads as 0 and the device vibrates.
    if (engine::PlayerPrefs::GetInt(Constant::VibrateOff, 0) == 0)
        engine::Handheld::Vibrate(kSuccessVibrationMs);
    PresentSuccess();
    StartCoroutine(Win(kWinDelaySeconds));
}

// Draw, Delete and Drag play the animator's "Win" state if there is an animator and otherwise show
// the success object. Search and X-ray lift their covers away instead, each from its own list.
void LevelManager::PresentSuccess() {
    switch (mode) {
        case GameMode::Draw:
            // The hint is taken down in both branches, so it cannot lie over the solved picture.
            levelflow::SetShownOf(hintInstan, false);
            if (anim) {
                anim->Play("Win");
            } else {
                levelflow::SetShown(success, true);
                levelflow::SetShown(first, false);
            }
            break;
        case GameMode::Delete:
            levelflow::SetShown(first, false);
            if (anim)
                anim->Play("Win");
            else
                levelflow::SetShown(success, true);
            break;
        case GameMode::Search:
            for (const auto& cover : listObjectRemove)
                if (cover) RemoveObject_XraySearch(*cover);
            break;
        case GameMode::Drag:
            levelflow::SetShown(first, false);
            // The dragged item stays visible in the solved picture unless the level sets hideItem.
            levelflow::SetShown(itemDrag, !hideItem);
            if (anim)
                anim->Play("Win");
            else
                levelflow::SetShown(success, true);
            break;
        case GameMode::Xray:
            for (const auto& cover : listObjectRemove_Xray)
                if (cover) RemoveObject_XraySearch(*cover);
            StartCoroutine(SuccessModeXray());
            break;
    }
}

// The number passed to WinLevel is the next button's delay: 2 seconds with an animator, leaving
// time for "WinAnimation", and 1 second without. Counted from ShowSuccess, the button therefore
// comes after about 2.5 or 1.5 seconds.
engine::Routine LevelManager::Win(float time) {
    co_await engine::WaitForSeconds(time);
    GameManager::Instance()->PlaySoundWin();
    if (anim) {
        PlayState(anim, "WinAnimation");
        GamePlayManager::Instance()->WinLevel(2);
    } else {
        GamePlayManager::Instance()->WinLevel(1);
    }
}

// Only counts; the total is weighed when the stroke is released.
void LevelManager::SuccessPoint() {
    ++presentcount;
}

// Stays set for the rest of the stroke, so leaving the wall again does not undo the touch.
void LevelManager::CollisionWall() {
    collisionWall = true;
}

// Move, tilt and fade run together for 0.4 seconds, and the fade's completion switches the object
// off. The Ref lets that callback cope with an object destroyed in between.
void LevelManager::RemoveObject_XraySearch(engine::GameObject& obj) {
    engine::Ref<engine::GameObject> target(obj);
    auto* sprite = obj.GetComponent<engine::SpriteRenderer>();
    // Without a sprite there is nothing to fade, so the object is hidden at once.
    if (!sprite) {
        obj.SetActive(false);
        return;
    }
    engine::Transform& cover = obj.transform();
    // Covers on the left tip to the left and those on the right to the right, so a row of
    // them opens outwards instead of all leaning one way.
    const float tilt = cover.position().x < 0 ? kCoverTiltDegrees : -kCoverTiltDegrees;
    // The tilt is added to the cover's present angle: a cover at x = -2 standing at 10 degrees
    // ends at 24, one at x = 2 ends at -4. A cover at exactly 0 counts as right.
    engine::Tween::DOMove(cover, cover.position() + engine::Vector3(0, kCoverLiftHeight, 0),
                          kCoverLiftSeconds);
    engine::Tween::DOLocalRotate(cover, cover.localEulerAngles + engine::Vector3(0, 0, tilt),
                                 kCoverLiftSeconds);
    engine::Tween::DOFade(*sprite, sprite->color, 0, kCoverLiftSeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([target] { levelflow::SetShown(target, false); });
}

engine::Routine LevelManager::SuccessModeXray() {
    // Slightly longer than the 0.4-second cover lift, so the covers are gone before the pictures
    // swap.
    co_await engine::WaitForSeconds(0.5f);
    levelflow::SetShown(success, true);
    levelflow::SetShown(first, false);
}

// The branch follows the controller's gameMode, not this level's own mode field. In X-ray one find
// completes the level; in Search each find is counted.
void LevelManager::SuccessItem(engine::Transform& item) {
    GamePlayManager* game = GamePlayManager::Instance();
    if (game->gameMode == GameMode::Xray) {
        if (game->modeXray_Glass && posSuccessXray)
            FlyXrayGlassTo(*posSuccessXray);
        else
            levelflow::LogContentProblem(gameObject().name(), "no x-ray glass or posSuccessXray");
    } else if (game->gameMode == GameMode::Search) {
        SearchItemFound(item);
    }
}

// Success waits until the glass has arrived, so the state stays Playing during the 0.3-second
// flight.
void LevelManager::FlyXrayGlassTo(engine::Transform& target) {
    engine::Ref<LevelManager> self(this);
    engine::Transform& glass = GamePlayManager::Instance()->modeXray_Glass->transform();
    engine::Tween::DOMove(glass, target.position(), kXrayFlySeconds).OnComplete([self] {
        if (self) self->ShowSuccess();
    });
}

void LevelManager::SearchItemFound(engine::Transform& item) {
    GameManager::Instance()->PlaySoundItems();
    // Slots are given in the order of finding, not by item: the first find gets slot 0, the second
    // slot 1. The number is captured by value, so finds made during the animation cannot change
    // it.
    size_t slot = static_cast<size_t>(++countItem - 1);
    engine::Ref<LevelManager> self(this);
    engine::Ref<engine::Transform> moving(item);
    // The item grows for 0.3 seconds, then flies and shrinks back together for 1 second. Without a
    // destination it shrinks in place and still counts.
    engine::Tween::DOScale(item, kItemGrownScale, kItemGrowSeconds)
        .OnComplete([self, moving, slot] {
            if (!self || !moving) return;
            if (slot < self->listDestination.size() && self->listDestination[slot])
                engine::Tween::DOMove(*moving, self->listDestination[slot]->position(),
                                      kItemFlySeconds);
            else
                levelflow::LogContentProblem(self->gameObject().name(),
                                             "no slot for search item " + std::to_string(slot + 1));
            engine::Tween::DOScale(*moving, kItemRestScale, kItemFlySeconds).OnComplete([self] {
                // countItem rises at the find but is tested at landing. With three items, if the
                // third is found while the second is still flying, the second's landing already
                // completes the level. isWin then keeps the third landing from starting the
                // success again.
                if (!self || self->countItem < self->totalItem || self->isWin) return;
                self->isWin = true;
                self->ShowSuccess();
            });
        });
}
