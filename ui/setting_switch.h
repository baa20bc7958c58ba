#pragma once
/// The rule every settings popup follows for its three stored switches ("MusicMute",
/// "SoundMute", "VibrateOff"): 0 means on, anything else means off, and a press stores the
/// other state as 0 or 1. A value written by something else (a 5) therefore reads as off, and
/// one press turns it on again.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace setting_switch {

/// The stored switch reads as off (non-zero).
bool IsOff(const char* key);

/// Stores the opposite state (1 when it was 0, else 0) and returns the new value.
int Toggle(const char* key);

/// The two-object form: the off object shows while the switch is off, the on object while it
/// is on. Either object may be missing.
void ShowObjects(const char* key, const engine::Ref<engine::GameObject>& onObject,
                 const engine::Ref<engine::GameObject>& offObject);

/// The one-image form: the image takes the off or on face and its native size.
void ShowFace(const char* key, engine::Image* image, const std::string& onFace,
              const std::string& offFace);

}  // namespace setting_switch
