#pragma once
/// The length of a sound file read from its headers, without decoding it, so that a silent run
/// (no device to decode with) still knows when a one-shot sound has finished.

#include <optional>
#include <string_view>

namespace engine {

/// Seconds of an Ogg Vorbis stream (the last page's sample position over the sample rate);
/// nullopt when `bytes` is not a single Ogg Vorbis stream.
std::optional<double> OggVorbisLength(std::string_view bytes);

}  // namespace engine
