/*
 * Tracks one sound on the engine clock and passes holds, volume changes and stops to its device
 * voice if that voice is still valid. The clock state changes whether or not a voice exists.
 */
#include "engine/audio/playback.h"

#include "engine/core/time.h"

namespace engine {

Playback::Playback(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale)
    : clip_(std::move(clip)), loop_(loop), volumeScale_(volumeScale) {}

double Playback::Position() const {
    // Continued at 10 and held at 12.5, it has played 2.5 seconds; continued at 20, it stands at
    // 3.5 when the clock reads 21.
    return playedBefore_ + (running_ ? Time::unscaledTime - runningSince_ : 0.0);
}

bool Playback::Finished() const {
    double length = clip_->length();
    // Frame times are floats; a sound due to end within that noise has ended.
    return !loop_ && length > 0 && Position() >= length - 1e-6;
}

AudioDevice* Playback::device() const {
    if (voice_.empty() || voiceGeneration_ != AudioOutput::generation()) return nullptr;
    return AudioOutput::device();
}

void Playback::StartVoice(float volume) {
    AudioDevice* output = AudioOutput::device();
    const DeviceSound* sound = output ? clip_->sound() : nullptr;
    if (!sound) return;
    voice_ = output->Play(*sound, loop_, volume);
    voiceGeneration_ = AudioOutput::generation();
    // The device starts sounds running, so a held playback pauses its voice at once.
    if (!running_) output->Pause(voice_);
}

void Playback::Hold() {
    if (running_) {
        // Position() must be read while running_ is still true, or the current stretch would be
        // lost.
        playedBefore_ = Position();
        running_ = false;
    }
    if (AudioDevice* d = device()) d->Pause(voice_);
}

void Playback::Continue() {
    if (!running_) {
        runningSince_ = Time::unscaledTime;
        running_ = true;
    }
    if (AudioDevice* d = device()) d->Resume(voice_);
}

void Playback::SetVolume(float volume) {
    if (AudioDevice* d = device()) d->SetVolume(voice_, volume);
}

void Playback::StopVoice() {
    if (AudioDevice* d = device()) d->Stop(voice_);
    voice_ = {};
}

}  // namespace engine
