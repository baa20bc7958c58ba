#pragma once
/// The audio module's part of the engine: opens the output device and keeps the clip cache.
/// The app owns one and adds it to the engine; it calls Start() before the first scene loads,
/// or later (a window, once its first frame shows): sources already playing then join the
/// device.
///
///   engine::AudioSystem audio;
///   audio.Start(options.headless);
///   engine::Engine::Get().AddSystem(&audio);

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"

namespace engine {

class AudioSystem : public EngineSystem {
  public:
    AudioSystem() = default;
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Opens the output device, or SDL's dummy driver when there is none; with neither the
    /// game runs silent (one line in the log). Headless runs are always silent and never touch
    /// the audio hardware. Returns whether a device is open.
    bool Start(bool headless);
    /// Closes the device; sources keep working silently.
    void Shutdown();
    bool hasDevice() const { return device_ != nullptr; }

    /// A reset world has no sources left; drop the cached clips too.
    void OnReset() override;

  private:
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
