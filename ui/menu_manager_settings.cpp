// The menu's settings popup: music, sound and vibration switches, each an on and an off object.

#include "shell/game_manager.h"
#include "ui/animation_popup.h"
#include "ui/menu_manager.h"
#include "ui/setting_switch.h"

using setting_switch::Switch;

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
    setting_switch::Press(Switch::Music);
    SetupMusicSetting();
}

void MenuManager::ButtonSound() {
    setting_switch::Press(Switch::Sound);
    SetupSoundSetting();
}

void MenuManager::ButtonVibrate() {
    setting_switch::Press(Switch::Vibration);
    SetupVibrateSetting();
}

void MenuManager::SetupMusicSetting() {
    setting_switch::ShowObjects(Switch::Music, musicOn, musicOff);
}

void MenuManager::SetupSoundSetting() {
    setting_switch::ShowObjects(Switch::Sound, soundOn, soundOff);
}

void MenuManager::SetupVibrateSetting() {
    setting_switch::ShowObjects(Switch::Vibration, vibrateOn, vibrateOff);
}
