// The menu's settings popup: music, sound and vibration switches, each an on and an off object.

#include "engine/device/handheld.h"
#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"
#include "shell/game_manager.h"
#include "ui/animation_popup.h"
#include "ui/menu_manager.h"
#include "ui/setting_switch.h"

namespace {
/// The buzz that answers the vibration switch being turned on: short, like a tap's.
constexpr int kPreviewBuzzMs = 40;
}  // namespace

void MenuManager::ClickButtonSetting() {
    GameManager::Instance()->PLaySoundButton();
    // The scene's initial faces may not match what is stored (a switch turned off in the game
    // screen), so the popup shows the stored state each time it opens.
    SetupMusicSetting();
    SetupSoundSetting();
    SetupVibrateSetting();
    if (popupSetting) popupSetting->SetActive(true);
    if (contentPopupSetting)
        AnimationPopup::Instance()->ShowPopup(*contentPopupSetting, TypePopup::Scale,
                                              kPopupSeconds);
}

void MenuManager::ClickButtonCloseSetting() {
    GameManager::Instance()->PLaySoundButton();
    if (contentPopupSetting)
        AnimationPopup::Instance()->HidePopup(*contentPopupSetting, TypePopup::Scale,
                                              kPopupSeconds);
}

void MenuManager::ButtonMusic() {
    setting_switch::Toggle(Constant::MusicMute);
    SetupMusicSetting();
    GameManager::Instance()->SetupMusic();
    GameManager::Instance()->PLaySoundButton();
}

void MenuManager::ButtonSound() {
    setting_switch::Toggle(Constant::SoundMute);
    SetupSoundSetting();
    // After the new volumes, so that muting is silent and unmuting is heard.
    GameManager::Instance()->SetupSound();
    GameManager::Instance()->PLaySoundButton();
}

void MenuManager::ButtonVibrate() {
    setting_switch::Toggle(Constant::VibrateOff);
    SetupVibrateSetting();
    GameManager::Instance()->PLaySoundButton();
    // Turning vibration on lets the player feel what they chose, as in the game screen.
    if (engine::PlayerPrefs::GetInt(Constant::VibrateOff, 0) == 0)
        engine::Handheld::Vibrate(kPreviewBuzzMs);
}

void MenuManager::SetupMusicSetting() {
    setting_switch::ShowObjects(Constant::MusicMute, musicOn, musicOff);
}

void MenuManager::SetupSoundSetting() {
    setting_switch::ShowObjects(Constant::SoundMute, soundOn, soundOff);
}

void MenuManager::SetupVibrateSetting() {
    setting_switch::ShowObjects(Constant::VibrateOff, vibrateOn, vibrateOff);
}
