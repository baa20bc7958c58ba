#pragma once
/// A settings popup's three switches, as the menu and the game screen both show them: what a
/// press does and how a switch shows its state. Whether a switch is on is the shell's rule
/// (shell/stored_switch.h).

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace setting_switch {

enum class Switch { Music, Sound, Vibration };

/// "MusicMute", "SoundMute", "VibrateOff".
const char* KeyOf(Switch which);

/// A press on a switch: stores the other state, applies it to the shell's music or sound
/// sources, then plays the button click (after the new volumes, so that muting is silent and
/// unmuting is heard); turning vibration on gives a short buzz, so the player feels what they
/// chose. The caller shows the new face.
void Press(Switch which);

/// The two-object form: the off object shows while the switch is off, the on object while it
/// is on. Either object may be missing.
void ShowObjects(Switch which, const engine::Ref<engine::GameObject>& onObject,
                 const engine::Ref<engine::GameObject>& offObject);

/// The one-image form: the image takes the off or on face and its native size.
void ShowFace(Switch which, engine::Image* image, const std::string& onFace,
              const std::string& offFace);

}  // namespace setting_switch
