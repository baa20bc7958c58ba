/*
 * Turns content paths into shared clips through one process-wide map and decodes their samples
 * separately, on demand. Load reads a file once to learn its length; sound() later has the current
 * device open the same file by its full path.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <iterator>
#include <map>

#include "engine/audio/clip_length.h"
#include "engine/core/content_path.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Null entries remember paths that failed, so a missing file is reported once, not per play.
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

std::shared_ptr<AudioClip> Open(const std::string& path) {
    std::string error;
    auto full = ContentPath::Resolve(path, &error);
    if (!full) {
        Debug::LogError("audio: " + error);
        return nullptr;
    }
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        Debug::LogError("audio: clip '" + path + "' not found under content/");
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A length of 0 stands for unknown; sound() can fill it in later.
    double length = OggVorbisLength(bytes).value_or(0.0);
    return std::make_shared<AudioClip>(path, *full, length);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto [it, inserted] = Cache().try_emplace(path);
    // A new entry starts out null, so a failed Open leaves the null that later calls get back
    // without another try.
    if (inserted) it->second = Open(path);
    return it->second;
}

void AudioClip::ClearCache() {
    Cache().clear();
}

AudioClip::AudioClip(std::string path, std::string fullPath, double length)
    : path_(std::move(path)), fullPath_(std::move(fullPath)), length_(length) {}

const DeviceSound* AudioClip::sound() {
    AudioDevice* device = AudioOutput::device();
    if (!device) return nullptr;
    // A device can only be set through Use(), which moves the generation past the initial 0, so a
    // new clip always loads on its first call here.
    if (soundGeneration_ != AudioOutput::generation()) {
        // Recorded before loading, so a failed decode is not tried again until the output changes.
        soundGeneration_ = AudioOutput::generation();
        std::string error;
        sound_ = device->Load(fullPath_, &error);
        if (!sound_) Debug::LogError("audio: cannot decode '" + path_ + "': " + error);
        if (sound_ && length_ <= 0) length_ = sound_->lengthSeconds();
    }
    return sound_.get();
}

}  // namespace engine
