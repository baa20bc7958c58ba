// The settings panel with its three switches, the rating popup and the quit popup.

#include "engine/device/device.h"
#include "engine/device/handheld.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/animator.h"
#include "engine/ui/image.h"
#include "levelflow/game_play_manager.h"
#include "modes/scene_helpers.h"
#include "shell/constant.h"
#include "shell/escape_manager.h"
#include "shell/game_manager.h"
#include "shell/progress.h"
#include "ui/animation_popup.h"

namespace {

constexpr float kPopupSeconds = 0.25f;
constexpr int32_t kStoreRating = 5;

/// Flips a stored 0/1 switch.
void Toggle(const char* key) {
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) == 0 ? 1 : 0);
}

/// The switch image shows its off face while the stored switch is on, at the face's own size.
void ShowFace(const engine::Ref<engine::Image>& image, const char* key, const std::string& on,
              const std::string& off) {
    if (!image) return;
    image->sprite = engine::PlayerPrefs::GetInt(key, 0) != 0 ? off : on;
    image->SetNativeSize();
}

void ShowPanel(const engine::Ref<engine::GameObject>& root,
               const engine::Ref<engine::GameObject>& panel) {
    scene::SetShown(root, true);
    if (panel) AnimationPopup::Instance()->ShowPopup(*panel, TypePopup::Scale, kPopupSeconds);
}

void HidePanel(const engine::Ref<engine::GameObject>& panel) {
    if (panel) AnimationPopup::Instance()->HidePopup(*panel, TypePopup::Scale, kPopupSeconds);
}

}  // namespace

void GamePlayManager::Update() {
    // The phone's back key asks before leaving the game.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OpenPopupQuit();
}

void GamePlayManager::ClickButtonSetting() {
    GameManager::Instance()->PLaySoundButton();
    activeSetting = !activeSetting;
    EscapeManager::Instance()->ChangeCurrentPopup(activeSetting ? CurrentPopup::Setting
                                                                : CurrentPopup::GamePlay);
    if (activeSetting) RefreshSwitchFaces();
    if (settingAnimator) settingAnimator->Play(activeSetting ? settingOn : settingOff);
}

void GamePlayManager::RefreshSwitchFaces() {
    SetupMusicSetting();
    SetupSoundSetting();
    SetupVibrateSetting();
}

void GamePlayManager::ButtonMusic() {
    Toggle(Constant::MusicMute);
    SetupMusicSetting();
    GameManager::Instance()->SetupMusic();
    GameManager::Instance()->PLaySoundButton();
}

void GamePlayManager::ButtonSound() {
    Toggle(Constant::SoundMute);
    SetupSoundSetting();
    // The click comes after the new volumes, so muting is silent and unmuting is heard.
    GameManager::Instance()->SetupSound();
    GameManager::Instance()->PLaySoundButton();
}

void GamePlayManager::ButtonVibrate() {
    Toggle(Constant::VibrateOff);
    SetupVibrateSetting();
    GameManager::Instance()->PLaySoundButton();
}

void GamePlayManager::SetupMusicSetting() {
    ShowFace(music, Constant::MusicMute, musicOn, musicOff);
}

void GamePlayManager::SetupSoundSetting() {
    ShowFace(sound, Constant::SoundMute, soundOn, soundOff);
}

void GamePlayManager::SetupVibrateSetting() {
    ShowFace(vibrate, Constant::VibrateOff, vibrateOn, vibrateOff);
}

void GamePlayManager::ShowPopRateUs() {
    EscapeManager::Instance()->ChangeCurrentPopup(CurrentPopup::PopupRate);
    closeRate = false;
    ShowPanel(popupRate, contentPopRate);
    scene::SetShown(Rate, true);
    scene::SetShown(Rate_success, false);
    ShowStars(0);
}

void GamePlayManager::ShowStars(int32_t lit) {
    for (size_t i = 0; i < _Star.size(); ++i)
        if (_Star[i]) _Star[i]->sprite = static_cast<int32_t>(i) < lit ? starOn : starOff;
}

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
    if (!closeRate) ClosePopRate();
}

void GamePlayManager::ClosePopRate() {
    GameManager::Instance()->PLaySoundButton();
    EscapeManager::Instance()->ChangeCurrentPopup(CurrentPopup::GamePlay);
    closeRate = true;
    HidePanel(contentPopRate);
}

void GamePlayManager::OpenPopupQuit() {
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
