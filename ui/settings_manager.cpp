/*
 * Copies the stored switches into this component, music and sound as source volumes and vibration
 * as a flag, and plays clips by number through the sound source. A muted source gets volume 0 and
 * is not stopped.
 */
#include "ui/settings_manager.h"

#include "engine/core/log.h"
#include "shell/constant.h"
#include "shell/stored_switch.h"

namespace {

void SetVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
    if (source) source->SetVolume(volume);
}

}  // namespace

void SettingsManager::Start() {
    UpdateMusic();
    UpdateSound();
    UpdateVibrate();
}

void SettingsManager::UpdateMusic() {
    SetVolume(_musicAudio, stored_switch::IsOff(Constant::MusicMute) ? 0.0f : kOnVolume);
}

void SettingsManager::UpdateSound() {
    SetVolume(_soundAudio, stored_switch::IsOff(Constant::SoundMute) ? 0.0f : kOnVolume);
}

void SettingsManager::UpdateVibrate() {
    _isVibrateOn = stored_switch::VibrationOn();
}

void SettingsManager::ChangeSound(int32_t id) {
    // The order here is the id, so 2 picks _levelComplete; a fifth clip also needs the limit below
    // raised.
    const std::string* clips[] = {&_audioClickBt, &_dragWrong, &_levelComplete, &_btNext};
    if (id < 0 || id >= 4) return;
    if (!_soundAudio) {
        engine::Debug::LogWarning("SettingsManager: no _soundAudio to play clip " +
                                  std::to_string(id) + " on");
        return;
    }
    _soundAudio->SetClipPath(*clips[id]);
    _soundAudio->Play();
}
