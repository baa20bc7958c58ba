// Decodes an Ogg Vorbis file whole, with the reference decoder (the one the game's mixer uses).
#pragma once

#include <string>

#include "tools/sound_meter/loudness.h"

namespace sound_meter {

/// The file's samples; on failure an empty signal (rate 0) and `error` says why.
Signal ReadOggVorbis(const std::string& path, std::string& error);

}  // namespace sound_meter
