/*
 * Holds the process-wide output pointer and the two counters that tell devices and plays apart.
 */
#include "engine/audio/audio_device.h"

namespace engine {
namespace {
AudioDevice* g_device = nullptr;
uint64_t g_generation = 0;
uint64_t g_lastPlay = 0;
}  // namespace

AudioDevice* AudioOutput::device() {
    return g_device;
}

void AudioOutput::Use(AudioDevice* device) {
    g_device = device;
    ++g_generation;
}

uint64_t AudioOutput::generation() {
    return g_generation;
}
uint64_t AudioOutput::NextPlayId() {
    // Counting up first makes 1 the first id; 0 marks an empty voice.
    return ++g_lastPlay;
}

}  // namespace engine
