#pragma once
/// The output device through SDL_mixer. Only this file pair and mixer_library know SDL_mixer.

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

/// Opens the system's default audio output; when that fails (no sound card, no server), SDL's
/// dummy driver, which accepts sound and plays it nowhere (`note` then says why). Null, with
/// the reason in `error`, when neither opens. The device closes with the returned object.
std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::string* error, std::string* note = nullptr);

}  // namespace engine
