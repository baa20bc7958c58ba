#pragma once
/// The short buzz of the tutorial levels, which respects the player's vibration switch.

#include "engine/device/handheld.h"
#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"

namespace tutorial {

inline void VibrateUnlessOff() {
    if (engine::PlayerPrefs::GetInt(Constant::VibrateOff, 0) == 0) engine::Handheld::Vibrate(25);
}

}  // namespace tutorial
