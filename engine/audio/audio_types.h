#pragma once
/// Registration of the audio module's component types.

namespace engine {

class TypeRegistry;

/// AudioSource, with its fields "clip" (content path), "volume", "loop", "mute",
/// "playOnAwake" and the operations Play, Pause, UnPause, Stop and PlayOneShot(path).
void registerAudioTypes(TypeRegistry& registry);

}  // namespace engine
