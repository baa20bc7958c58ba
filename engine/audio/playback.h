#pragma once
/// One sound that an AudioSource has started: its clip, how far it has played in unscaled
/// engine time, and its voice on the device when there is one. Position comes from the engine
/// clock, not the device, so silent and audible runs agree on when a sound ends.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {

class Playback {
  public:
    Playback(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    bool loop() const { return loop_; }
    float volumeScale() const { return volumeScale_; }
    Voice voice;

    /// Seconds played since it started (not wrapped for a loop).
    double Position() const;
    /// True once a sound that does not loop has played its clip's length. A clip of unknown
    /// length (a silent run of a format whose headers we do not read) plays until stopped.
    bool Finished() const;
    /// Stops and restarts the clock: pauses and resumes.
    void Freeze();
    void Run();

  private:
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volumeScale_ = 1;
    double playedBefore_ = 0;  // seconds played up to the last Freeze
    double runningSince_ = 0;  // Time::unscaledTime at the last Run
    bool running_ = false;
};

}  // namespace engine
