#pragma once
/// One sound that an AudioSource has started: its clip, how far it has played in unscaled
/// engine time, and its voice on the output device when there is one. Position comes from the
/// engine clock, not the device, so silent and audible runs agree on when a sound ends.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace engine {

class Playback {
  public:
    /// Starts at position 0, held (not advancing) until Continue().
    Playback(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    bool loop() const { return loop_; }
    float volumeScale() const { return volumeScale_; }

    /// Seconds played since it started (not wrapped for a loop).
    double Position() const;
    /// True once a sound that does not loop has played its clip's length. A clip of unknown
    /// length (a silent run of a format whose headers we do not read) plays until stopped.
    bool Finished() const;

    /// Starts the sound on the output device, if one is open and can decode the clip; a held
    /// playback starts held there too.
    void StartVoice(float volume);
    /// Stops advancing (a pause), and holds the voice.
    void Hold();
    /// Advances again from where it was held, and lets the voice go on.
    void Continue();
    void SetVolume(float volume);
    /// Ends the voice; the playback itself is dropped by its owner.
    void StopVoice();
    /// It sounds on the output device open now (false while silent, and after a device change).
    bool hasVoice() const { return device() != nullptr; }

  private:
    /// The device playing this sound: null while silent, and once the output device has
    /// changed (a voice means nothing to a device that did not start it).
    AudioDevice* device() const;

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volumeScale_ = 1;
    double playedBefore_ = 0;  // seconds played up to the last Hold
    double runningSince_ = 0;  // Time::unscaledTime at the last Continue
    bool running_ = false;
    Voice voice_;
    uint64_t voiceGeneration_ = 0;  // AudioOutput::generation() when the voice started
};

}  // namespace engine
