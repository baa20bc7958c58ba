#pragma once
/// A sound asset, loaded by content path ("sounds/click.ogg") and shared: every source that
/// names the same path gets the same clip. Its samples are decoded only when an output device
/// is open, on first play; its length is read from the file's headers, so it is known silent.

#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

namespace engine {

class AudioClip {
  public:
    /// The clip at a content path, from the cache after the first call. Null, logged once per
    /// path, when the path is not allowed or the file is missing.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// Forgets every cached clip (and failed path); clips still held stay usable.
    static void ClearCache();

    AudioClip(std::string path, std::string fullPath, double length);

    /// The content path it was loaded from.
    const std::string& path() const { return path_; }
    /// Seconds; 0 while unknown (a format whose headers we do not read, before it is decoded).
    double length() const { return length_; }
    /// The samples for the current output device, decoded on first use; null while silent or
    /// when the device cannot decode the file (logged once per device).
    const DeviceSound* sound();

  private:
    std::string path_;
    std::string fullPath_;
    double length_ = 0;
    std::shared_ptr<DeviceSound> sound_;
    uint64_t soundGeneration_ = 0;  // AudioOutput::generation() that sound_ belongs to
};

}  // namespace engine
