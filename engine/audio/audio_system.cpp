/*
 * Owns the output device and publishes it through AudioOutput, where clips and playbacks look it
 * up; sources never hold it themselves.
 */
#include "engine/audio/audio_system.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

AudioSystem::~AudioSystem() {
    Shutdown();
}

bool AudioSystem::Start(bool headless) {
    // A repeated Start closes the earlier device first, even when the new run is headless.
    Shutdown();
    if (headless) return false;
    std::string error, note;
    device_ = OpenSdlAudioDevice(&error, &note);
    if (!device_) {
        Debug::Log("audio: no output device (" + error + "); running silent");
        return false;
    }
    if (!note.empty()) Debug::Log("audio: " + note);
    // Must precede the loop below, because StartVoice asks AudioOutput for the device.
    AudioOutput::Use(device_.get());
    // Sources that started before the device opened (the first scene's music) join it now.
    for (AudioSource* source : World::Get().FindObjectsOfType<AudioSource>())
        source->StartMissingVoices();
    return true;
}

void AudioSystem::Shutdown() {
    if (!device_) return;
    // Withdrawn before it is destroyed, so no playback can reach a freed device.
    AudioOutput::Use(nullptr);
    device_.reset();
}

void AudioSystem::OnReset() {
    AudioClip::ClearCache();
}

}  // namespace engine
