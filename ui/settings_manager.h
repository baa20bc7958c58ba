#pragma once
/// A stand-alone sound box for a scene: it applies the stored music and sound switches to its
/// own two audio sources on its first frame and plays one of its four clips on request
/// (ChangeSound, for binding to controls). It reads the switches only once; the shell's own
/// sources are the ones that follow every press.

#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class SettingsManager : public engine::Component {
  public:
    static constexpr const char* kTypeName = "SettingsManager";
    /// The volume of both sources while their switch is on.
    static constexpr float kOnVolume = 0.7f;

    // The four clips, as content paths: button click, wrong drag, level complete, next.
    std::string _audioClickBt;
    std::string _dragWrong;
    std::string _levelComplete;
    std::string _btNext;
    bool _isSettingsOn = false;

  private:
    bool _isVibrateOn = true;

  public:
    engine::Ref<engine::AudioSource> _soundAudio;
    engine::Ref<engine::AudioSource> _musicAudio;

    void Start() override;

    void UpdateMusic();
    void UpdateSound();
    void UpdateVibrate();
    /// 0 click, 1 wrong drag, 2 level complete, 3 next; any other id plays nothing.
    void ChangeSound(int32_t id);

    bool isVibrateOn() const { return _isVibrateOn; }

  private:
    friend struct GameUiRegistration;
};
