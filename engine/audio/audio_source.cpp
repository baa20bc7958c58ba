/*
 * Turns calls on a source into Playback objects: at most one main sound and a list of one-shots,
 * with volume, mute and pauses applied to both through ForEachPlayback. Two separate flags can
 * hold the sounds, one set by Pause() and one by the application going to the background, and they
 * advance only while both are clear. Finished one-shots stay in the list until the next one-shot
 * or device start clears them out.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::~AudioSource() {
    // A world reset frees components without OnDisable: silence the device here as well.
    ForEachPlayback([](Playback& p) { p.StopVoice(); });
}

template <class Fn>
void AudioSource::ForEachPlayback(Fn fn) {
    if (main_) fn(*main_);
    for (Playback& p : oneShots_) fn(p);
}

void AudioSource::SetClipPath(const std::string& path) {
    clipPath_ = path;
    StopMain();
    clip_ = path.empty() ? nullptr : AudioClip::Load(path);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    StopMain();
    // The path is read before the move below empties the pointer.
    clipPath_ = clip ? clip->path() : "";
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through, so it is turned into silence first.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

float AudioSource::VolumeFor(const Playback& p) const {
    // The product is clamped again because a scale may exceed 1: volume 0.5 with scale 3 gives
    // 1.5, played at 1.
    return mute_ ? 0.0f : std::clamp(volume_ * p.volumeScale(), 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
    ForEachPlayback([this](Playback& p) { p.SetVolume(VolumeFor(p)); });
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(std::string("audio: ") + what + " on '" + gameObject().name() +
                          "', whose source is inactive or disabled");
        return false;
    }
    return true;
}

Playback AudioSource::Start(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale) {
    Playback p(std::move(clip), loop, volumeScale);
    // Continue comes before StartVoice, which pauses the new voice of a playback that is not
    // running.
    if (running()) p.Continue();
    p.StartVoice(VolumeFor(p));
    return p;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    // The old clip is stopped before the pause ends, so its voice is not resumed. UnPause in turn
    // comes before Start, which reads the pause flags; it also lets held one-shots go on, even if
    // there is no clip to play.
    StopMain();
    UnPause();
    if (!clip_) {
        Debug::LogWarning("audio: Play on '" + gameObject().name() + "', which has no clip" +
                          (clipPath_.empty() ? "" : " ('" + clipPath_ + "' did not load)"));
        return;
    }
    main_ = Start(clip_, loop_, 1.0f);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        Debug::LogWarning("audio: PlayOneShot on '" + gameObject().name() + "' without a clip");
        return;
    }
    DropFinishedOneShots();
    // A negative scale counts as 0: the one-shot still runs its length, silently.
    oneShots_.push_back(Start(clip, false, std::max(volumeScale, 0.0f)));
}

void AudioSource::PlayOneShot(const std::string& clipPath) {
    if (!CanPlay("PlayOneShot")) return;
    auto clip = AudioClip::Load(clipPath);
    if (clip) PlayOneShot(clip);
}

void AudioSource::Pause() {
    // Sounds that have finished do not count, so a source with nothing left to play cannot become
    // paused and hold back its next one-shot.
    if (paused_ || !isPlaying()) return;
    paused_ = true;
    Hold();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Resume();
}

void AudioSource::Stop() {
    StopMain();
    for (Playback& p : oneShots_) p.StopVoice();
    oneShots_.clear();
    // Nothing is left to resume, so the flag is simply cleared. The background flag stays, and
    // sounds started before the application returns begin held.
    paused_ = false;
}

void AudioSource::StopMain() {
    if (!main_) return;
    main_->StopVoice();
    main_.reset();
}

// Holds every sound of the source (a pause of either kind).
void AudioSource::Hold() {
    ForEachPlayback([](Playback& p) { p.Hold(); });
}

// Lets the sounds go on, unless a pause of the other kind still holds them.
void AudioSource::Resume() {
    // UnPause() in the background clears paused_ but stops here; the sounds go on when
    // OnApplicationPause(false) arrives.
    if (!running()) return;
    ForEachPlayback([](Playback& p) { p.Continue(); });
}

void AudioSource::StartMissingVoices() {
    DropFinishedOneShots();
    ForEachPlayback([this](Playback& p) {
        // Only the voice is new: the playback's position keeps counting from its original start.
        if (!p.Finished() && !p.hasVoice()) p.StartVoice(VolumeFor(p));
    });
}

void AudioSource::DropFinishedOneShots() {
    std::erase_if(oneShots_, [](const Playback& p) { return p.Finished(); });
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (main_ && !main_->Finished()) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const Playback& p) { return !p.Finished(); });
}

double AudioSource::time() const {
    if (!main_ || main_->Finished()) return 0.0;
    double position = main_->Position();
    double length = main_->clip()->length();
    // 9.5 seconds into a 4 second loop reads as 1.5. With an unknown length there is nothing to
    // wrap by, so the plain position is returned.
    return main_->loop() && length > 0 ? std::fmod(position, length) : position;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnApplicationPause(bool paused) {
    if (appPaused_ == paused) return;
    appPaused_ = paused;
    if (paused)
        Hold();
    else
        Resume();
}

}  // namespace engine
