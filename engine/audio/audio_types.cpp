/*
 * Exposes AudioSource to data by name. The properties go through their setters, so writing "clip"
 * loads a file and stops the main sound, and "volume" is clamped; "playOnAwake" is written
 * directly.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/type_registry.h"

namespace engine {

// PlayOneShot is overloaded, so the alias below selects the version taking a path.
void registerAudioTypes(TypeRegistry& registry) {
    using PlayByPath = void (AudioSource::*)(const std::string&);
    registry.add<AudioSource>("AudioSource")
        .property<std::string>("clip", &AudioSource::clipPath, &AudioSource::SetClipPath)
        .property<float>("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .property<bool>("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .property<bool>("mute", &AudioSource::mute, &AudioSource::SetMute)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .op("Play", &AudioSource::Play)
        .op("Pause", &AudioSource::Pause)
        .op("UnPause", &AudioSource::UnPause)
        .op("Stop", &AudioSource::Stop)
        .op("PlayOneShot", static_cast<PlayByPath>(&AudioSource::PlayOneShot));
}

}  // namespace engine
