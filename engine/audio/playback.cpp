#include "engine/audio/playback.h"

#include "engine/core/time.h"

namespace engine {

Playback::Playback(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale)
    : clip_(std::move(clip)), loop_(loop), volumeScale_(volumeScale) {}

double Playback::Position() const {
    return playedBefore_ + (running_ ? Time::unscaledTime - runningSince_ : 0.0);
}

bool Playback::Finished() const {
    double length = clip_->length();
    // Frame times are floats; a sound due to end within that noise has ended.
    return !loop_ && length > 0 && Position() >= length - 1e-6;
}

void Playback::Freeze() {
    if (!running_) return;
    playedBefore_ = Position();
    running_ = false;
}

void Playback::Run() {
    if (running_) return;
    runningSince_ = Time::unscaledTime;
    running_ = true;
}

}  // namespace engine
