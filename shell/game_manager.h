#pragma once
/// The game shell: the one long-lived object of the run. It holds the level limits, the
/// chapter table and the chapter being played, plays every sound, keeps the play-time clock
/// and loads scenes. It lives in the boot scene (with its settings) and keeps itself across
/// scene loads; everything else reaches it through GameManager::Instance().

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "services/fixed_name_channel.h"
#include "services/ready_flag.h"
#include "services/remote_config_control.h"
#include "shell/game_types.h"
#include "shell/singleton.h"

class GameManager : public Singleton<GameManager> {
  public:
    static constexpr const char* kTypeName = "GameManager";

    bool buildTest = false;  // test build: every main level counts as reached on the first frame
    int32_t maxLevel = 0;    // levels of the main sequence
    engine::Ref<engine::AudioSource> audioBG;
    engine::Ref<engine::AudioSource> audioButton;
    engine::Ref<engine::AudioSource> audioWin;
    engine::Ref<engine::AudioSource> audioOutLevel;
    engine::Ref<engine::AudioSource> audioAchieved;
    engine::Ref<engine::AudioSource> audioNext;
    engine::Ref<engine::AudioSource> audioItems;
    float ratioScale = 1.0f;  // screen-shape factor
    // Fetched remote values have been applied: the remote configuration's own gate.
    services::GateView loadRemoveConfigSuccess{&services::RemoteValuesApplied};
    bool isIOS = false;
    bool hint_Content_iOS = false;  // hide the iOS hint-content levels
    std::vector<int32_t> listLevelHint_iOS = {1,  3,  4,  8,  17,  25,  26,
                                              31, 47, 50, 62, 103, 124, 151};
    Chapter currentChapter = Chapter::Max;
    std::vector<DataChapter> listChapter;

  private:
    int32_t startTimePlay = 0;  // engine time, whole seconds, the play clock counts from
    int32_t timePlay = 0;       // last total written to "time_play"

  public:
    // The fixed-name analytics channel may send: the channel's own gate.
    services::GateView firebaseIsReady{&services::FixedNameChannel::Ready};
    int32_t leveltest = 0;  // test setting: plays this main level first when 1 or more

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void PLaySoundButton();
    void PlaySoundWin();
    void PlaySoundNext();
    void PlaySoundItems();
    void PlaySoundOutLevel();
    void PlaySoundAchieved();
    /// The soft "not quite" of a failed try (a stroke that misses, a wrong tap); it follows
    /// the sound switch with the button sounds.
    void PlaySoundFail();
    /// Applies "MusicMute" to the background music.
    void SetupMusic();
    /// Applies "SoundMute" to the six effect sources (the next-level sound plays at half volume).
    void SetupSound();
    /// Hands the press and refusal sounds to every control.
    void AnswerPresses();
    /// Works out the screen-shape factor.
    void CheckScreen();
    /// Replaces the current scene (at the end of the frame).
    void LoadScene(const std::string& name);
    /// Adds the play time since the clock last restarted to "time_play" and reports it.
    void SaveTimePlay();
    /// Silences (true) or restores (false) every sound around a full-screen ad; iOS builds only.
    void PauseGameShowAds(bool pause);
    void PauseAudioBG(bool pause);
    void ShowMessage(const std::string& msg);
    /// An analytics event without parameters, through the fixed-name channel (dropped until it
    /// is ready).
    void LogEventFirebase(const std::string& log);

  private:
    friend struct ShellRegistration;
    void ApplyTestSettings();
    void StartPlayClock();
    void CountSession();

    float timeScaleBeforeAds_ = 1.0f;
};
