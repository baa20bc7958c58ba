#pragma once
/// The sound output behind audio sources. AudioSource keeps its state itself (what plays, where
/// it has got to) and only mirrors it onto a device when one is open, so with no device every
/// call still works and reports the same state: headless runs and tests are silent, not broken.
///
/// The SDL_mixer device is in sdl_audio_device.h; AudioSystem opens it.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// A sound started on the device: its channel and the play that owns it. A channel is reused
/// by later sounds, so a voice whose play is over never reaches the newer sound.
struct Voice {
    int channel = -1;
    uint64_t play = 0;  // 0: nothing was started
    bool empty() const { return play == 0; }
};

/// A sound decoded into the device's format.
class DeviceSound {
  public:
    virtual ~DeviceSound() = default;
    /// Length in seconds of the decoded samples.
    virtual double lengthSeconds() const = 0;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// Opens a sound file (a full path): short sounds are decoded whole, long ones (music) may
    /// be streamed from the file as they play. Null, with the reason, when it cannot.
    virtual std::shared_ptr<DeviceSound> Load(const std::string& fullPath, std::string* error) = 0;
    /// Starts a sound at `volume` in [0, 1]; an empty voice when no channel is free.
    virtual Voice Play(const DeviceSound& sound, bool loop, float volume) = 0;
    // These ignore an empty voice or one whose sound has ended.
    virtual void SetVolume(const Voice& voice, float volume) = 0;
    virtual void Pause(const Voice& voice) = 0;
    virtual void Resume(const Voice& voice) = 0;
    virtual void Stop(const Voice& voice) = 0;
};

/// The device the whole process plays through.
class AudioOutput {
  public:
    /// Null while silent (headless, tests, or no device could be opened).
    static AudioDevice* device();
    /// Switches to `device` (not owned; null: silent). Sounds decoded for an earlier device
    /// are decoded again on their next use.
    static void Use(AudioDevice* device);
    /// Changes with every Use(), so a decoded sound knows which device it belongs to.
    static uint64_t generation();
    /// Numbers for Voice::play: unique for the whole run, across devices.
    static uint64_t NextPlayId();
};

}  // namespace engine
