#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "shell/constant.h"
#include "shell/game_manager.h"

namespace {

// A source the scene did not wire is simply silent.
void Play(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->Play();
}

void SetVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
    if (engine::AudioSource* s = source.get()) s->SetVolume(volume);
}

constexpr float kNextVolume = 0.5f;  // the next-level whoosh sits under the other effects
// Played as a one-shot on the button source, so it shares that source's volume, mute and
// pauses without a source of its own in the boot scene.
constexpr const char* kFailClip = "sounds/fail.ogg";

}  // namespace

void GameManager::PLaySoundButton() {
    // Controls click as they are pressed; their handlers' own click would be a second one.
    if (engine::Button::PressAlreadyHeard()) return;
    Play(audioButton);
}
void GameManager::PlaySoundWin() {
    Play(audioWin);
}
void GameManager::PlaySoundNext() {
    Play(audioNext);
}
void GameManager::PlaySoundItems() {
    Play(audioItems);
}
void GameManager::PlaySoundOutLevel() {
    Play(audioOutLevel);
}
void GameManager::PlaySoundAchieved() {
    Play(audioAchieved);
}

void GameManager::PlaySoundFail() {
    if (engine::AudioSource* s = audioButton.get()) s->PlayOneShot(kFailClip);
}

void GameManager::SetupMusic() {
    bool muted = engine::PlayerPrefs::GetInt(Constant::MusicMute, 0) != 0;
    SetVolume(audioBG, muted ? 0.0f : 1.0f);
}

void GameManager::SetupSound() {
    bool muted = engine::PlayerPrefs::GetInt(Constant::SoundMute, 0) != 0;
    float full = muted ? 0.0f : 1.0f;
    for (auto* source : {&audioButton, &audioWin, &audioOutLevel, &audioAchieved, &audioItems})
        SetVolume(*source, full);
    SetVolume(audioNext, muted ? 0.0f : kNextVolume);
    AnswerPresses();
}

// Every control of every scene answers a press at once with the click, and a press it refuses
// with the fail sound; the shell owns those sounds, so it hands them to the controls.
void GameManager::AnswerPresses() {
    engine::Ref<GameManager> self(this);
    engine::Button::SetPressSound([self] {
        if (!self) return false;
        Play(self->audioButton);
        return engine::PlayerPrefs::GetInt(Constant::SoundMute, 0) == 0;
    });
    engine::Button::SetRefusedSound([self] {
        if (self) self->PlaySoundFail();
    });
}

void GameManager::PauseGameShowAds(bool pause) {
    if (!isIOS) return;
    if (pause) {
        for (auto* source : {&audioBG, &audioButton, &audioWin, &audioOutLevel, &audioAchieved,
                             &audioNext, &audioItems})
            SetVolume(*source, 0.0f);
        if (engine::Time::timeScale != 0) timeScaleBeforeAds_ = engine::Time::timeScale;
        engine::Time::timeScale = 0;
        return;
    }
    SetupSound();
    SetupMusic();
    // Left at 0 the whole game would stay frozen after the ad.
    engine::Time::timeScale = timeScaleBeforeAds_;
}

void GameManager::PauseAudioBG(bool pause) {
    engine::AudioSource* music = audioBG.get();
    if (!music) return;
    if (pause)
        music->Pause();
    else
        music->UnPause();
}
