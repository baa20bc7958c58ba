// The settings panel with its three switches, the rating popup and the quit popup.

#include "engine/device/device.h"
#include "engine/device/handheld.h"
#include "engine/render/animator.h"
#include "engine/ui/image.h"
#include "levelflow/game_play_manager.h"
#include "modes/scene_helpers.h"
#include "shell/escape_manager.h"
#include "shell/game_manager.h"
#include "shell/progress.h"
#include "ui/animation_popup.h"
#include "ui/setting_switch.h"

namespace {

constexpr float kPopupSeconds = 0.25f;
// Ratings from this number of stars up also open the store page.
constexpr int32_t kStoreRating = 5;
using setting_switch::Switch;

void ShowPanel(const engine::Ref<engine::GameObject>& root,
               const engine::Ref<engine::GameObject>& panel) {
    // The root goes active first, so the content is not animated under a root that is still
    // hidden.
    scene::SetShown(root, true);
    if (panel) AnimationPopup::Instance()->ShowPopup(*panel, TypePopup::Scale, kPopupSeconds);
}

// Only the content panel is handed to the animation; the root is not switched off here.
void HidePanel(const engine::Ref<engine::GameObject>& panel) {
    if (panel) AnimationPopup::Instance()->HidePopup(*panel, TypePopup::Scale, kPopupSeconds);
}

}  // namespace

void GamePlayManager::ListBackSteps() {
    EscapeManager* back = EscapeManager::Instance();
    // Each closer pairs a test with an action. The actions use `self` unchecked, so they rely on
    // their test having just returned true. A new popup belongs at its place in the drawing order:
    // with the rating and quit popups both open, back closes the quit popup first because it is
    // added later.
    engine::Ref<GamePlayManager> self(this);
    // Bottom first, as they are drawn: back closes the top-most one that is open.
    back->AddCloser(
        *this, [self] { return self && self->activeSetting; },
        [self] { self->ClickButtonSetting(); });
    back->AddCloser(
        *this, [self] { return self && scene::IsShown(self->DevMode); },
        [self] { scene::SetShown(self->DevMode, false); });
    back->AddCloser(
        *this, [self] { return self && scene::IsShown(self->commingSoon); },
        [self] { self->HideCommingSoon(); });
    back->AddCloser(
        *this, [self] { return self && scene::IsShown(self->popupRate); },
        [self] { self->ClosePopRate(); });
    back->AddCloser(
        *this, [self] { return self && scene::IsShown(self->popupQuit); },
        [self] { self->ClosePopupQuit(); });
    // Back only hides this popup; it does not go through ClickButtonCompleteChapter.
    back->AddCloser(
        *this, [self] { return self && scene::IsShown(self->popupCompleteChapter); },
        [self] {
            GameManager::Instance()->PLaySoundButton();
            HidePanel(self->contentPopupCompleteChapter);
        });
    back->AddCloser(
        *this, [self] { return self && scene::IsShown(self->popupUnlockChapter); },
        [self] { self->CLickButtonLaterChapter(); });
    // Behind a level that did not load there is nothing to go back to but the menu.
    back->AddCloser(
        *this, [self] { return self && scene::IsShown(self->popupLevelNotLoaded); },
        [self] { self->ClickButtonMenu(); });
    // With nothing open, the back key asks before leaving the game.
    back->SetNothingOpen(*this, [self] {
        // No test runs ahead of this action, so it checks `self` itself.
        if (self) self->OpenPopupQuit();
    });
}

void GamePlayManager::ClickButtonSetting() {
    GameManager::Instance()->PLaySoundButton();
    // One button both opens and closes the panel. The flag flips first because everything below
    // reads it: from closed it becomes true, which reports Setting, refreshes the faces and plays
    // settingOn. The back key also closes through here, and its test of activeSetting keeps it
    // from opening the panel instead.
    activeSetting = !activeSetting;
    EscapeManager::Instance()->ChangeCurrentPopup(activeSetting ? CurrentPopup::Setting
                                                                : CurrentPopup::GamePlay);
    // Needed only on opening; while the panel is open, each switch refreshes its own face.
    if (activeSetting) RefreshSwitchFaces();
    if (settingAnimator) settingAnimator->Play(activeSetting ? settingOn : settingOff);
}

void GamePlayManager::RefreshSwitchFaces() {
    SetupMusicSetting();
    SetupSoundSetting();
    SetupVibrateSetting();
}

void GamePlayManager::ButtonMusic() {
    // The press comes before the face is drawn, so that the picture shows the new state; the other
    // two switches keep the same order.
    setting_switch::Press(Switch::Music);
    SetupMusicSetting();
}

void GamePlayManager::ButtonSound() {
    setting_switch::Press(Switch::Sound);
    SetupSoundSetting();
}

void GamePlayManager::ButtonVibrate() {
    setting_switch::Press(Switch::Vibration);
    SetupVibrateSetting();
}

void GamePlayManager::SetupMusicSetting() {
    setting_switch::ShowFace(Switch::Music, music.get(), musicOn, musicOff);
}

void GamePlayManager::SetupSoundSetting() {
    setting_switch::ShowFace(Switch::Sound, sound.get(), soundOn, soundOff);
}

void GamePlayManager::SetupVibrateSetting() {
    setting_switch::ShowFace(Switch::Vibration, vibrate.get(), vibrateOn, vibrateOff);
}

void GamePlayManager::ShowPopRateUs() {
    EscapeManager::Instance()->ChangeCurrentPopup(CurrentPopup::PopupRate);
    // Cleared for each showing, or a close from last time would stop ShowRateSuccess from closing
    // the popup by itself.
    closeRate = false;
    ShowPanel(popupRate, contentPopRate);
    // An earlier rating leaves the thanks showing and stars lit, so the popup is put back to its
    // question with no star lit.
    scene::SetShown(Rate, true);
    scene::SetShown(Rate_success, false);
    ShowStars(0);
}

void GamePlayManager::ShowStars(int32_t lit) {
    // `lit` is a count, not an index: 3 lights stars 0, 1 and 2, and 0 lights none. The cast keeps
    // the comparison signed, so a negative count also lights none.
    for (size_t i = 0; i < _Star.size(); ++i)
        if (_Star[i]) _Star[i]->sprite = static_cast<int32_t>(i) < lit ? starOn : starOff;
}

// `index` counts from 1, as it is stored and shown as the number of stars: 4 lights four stars and
// stays in the game, 5 also opens the store page.
void GamePlayManager::Rate_Star(int32_t index) {
    GameManager::Instance()->PLaySoundButton();
    Progress::StoreRatingStars(index);
    ShowStars(index);
    if (index >= kStoreRating) engine::Device::OpenStorePage();
    StartCoroutine(ShowRateSuccess());
}

engine::Routine GamePlayManager::ShowRateSuccess() {
    co_await engine::WaitForSeconds(1.0f);
    scene::SetShown(Rate, false);
    scene::SetShown(Rate_success, true);
    co_await engine::WaitForSeconds(0.5f);
    // The player may have closed the popup during the waits; closing it again would repeat the
    // sound and report GamePlay a second time.
    if (!closeRate) ClosePopRate();
}

void GamePlayManager::ClosePopRate() {
    GameManager::Instance()->PLaySoundButton();
    EscapeManager::Instance()->ChangeCurrentPopup(CurrentPopup::GamePlay);
    // Tells a ShowRateSuccess that is still waiting that the popup is already closed.
    closeRate = true;
    HidePanel(contentPopRate);
}

void GamePlayManager::OpenPopupQuit() {
    // Asking again while the popup is open must not restart its opening animation.
    if (scene::IsShown(popupQuit)) return;
    ShowPanel(popupQuit, contentPopQuit);
}

void GamePlayManager::ClosePopupQuit() {
    GameManager::Instance()->PLaySoundButton();
    HidePanel(contentPopQuit);
}

void GamePlayManager::QuitGame() {
    GameManager::Instance()->PLaySoundButton();
    engine::Device::Quit();
}

void GamePlayManager::ClickVibration(int32_t volume) {
    engine::Handheld::Vibrate(volume);
}
