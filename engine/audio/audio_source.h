#pragma once
/// A component that plays sounds: one clip of its own (Play, Pause, UnPause, Stop) and any
/// number of one-shot sounds on top (PlayOneShot). Music is a source whose clip loops.
///
/// State is kept here in unscaled engine time and mirrored onto the output device when one is
/// open; with none (headless, tests, a machine without sound) every call behaves the same and
/// isPlaying() tells the same story, only nothing is heard.
///
/// Rules:
///  - Play() starts the clip from the beginning, also while it plays or is paused, and ends a
///    pause of the whole source. A source that is not active and enabled does not play (logged).
///  - Pause() holds the clip and the one-shots where they are; UnPause() goes on from there.
///    Pausing a source that plays nothing does nothing. Stop() ends everything. A paused
///    source is not playing.
///  - The loop flag is read when a sound starts; changing it affects the next Play().
///  - Volume and mute apply at once, to everything the source is playing.
///  - With playOnAwake, the clip starts whenever the source becomes active and enabled;
///    becoming inactive or disabled stops it. The application going to the background holds
///    every source where it is (isPlaying() stays true) and coming back lets it go on.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    /// Content path of the clip ("sounds/music.ogg"), "" for none; kept as given even when the
    /// file is missing, so a dump shows what the data asked for.
    const std::string& clipPath() const { return clipPath_; }
    /// Loads the clip at `path` (a missing file is logged and leaves no clip). Stops the clip
    /// that was playing.
    void SetClipPath(const std::string& path);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    /// Clamped to [0, 1].
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    /// Start the clip whenever the source becomes active and enabled. On by default, as in
    /// most engines: effect sources in data set it false.
    bool playOnAwake = true;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    /// The clip or a one-shot is sounding: started, not finished, not stopped, not paused.
    bool isPlaying() const;
    /// The output device opened after these sounds started (a window opens it once its first
    /// frame shows): each sound still going starts on it from the top, held if it is held.
    void StartMissingVoices();
    /// Pause() was called and nothing has ended the pause yet.
    bool isPaused() const { return paused_; }
    /// Seconds into the clip (wrapped for a loop); 0 when the clip is not playing.
    double time() const;

    /// Plays `clip` once on top of whatever plays, at volume × volumeScale. It shares the
    /// source's pause and stop, volume and mute; it starts held when the source is paused.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    /// The same with a clip by content path (for button bindings).
    void PlayOneShot(const std::string& clipPath);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

  private:
    bool CanPlay(const char* what) const;
    bool running() const { return !paused_ && !appPaused_; }
    float VolumeFor(const Playback& p) const;
    Playback Start(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale);
    void StopMain();
    void DropFinishedOneShots();
    void Hold();
    void Resume();
    void ApplyVolume();
    template <class Fn>
    void ForEachPlayback(Fn fn);

    std::string clipPath_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool paused_ = false;     // by Pause()
    bool appPaused_ = false;  // the application is in the background
    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
};

}  // namespace engine
