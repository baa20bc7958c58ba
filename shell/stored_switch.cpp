/*
 * Keeps settings as integers where non-zero means off, so a missing key reads as on; Buzz checks
 * the vibration setting this way before each pulse.
 */
#include "shell/stored_switch.h"

#include "engine/device/handheld.h"
#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"

namespace stored_switch {

bool IsOff(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 0) != 0;
}

int Toggle(const char* key) {
    const int next = IsOff(key) ? 0 : 1;
    engine::PlayerPrefs::SetInt(key, next);
    return next;
}

bool VibrationOn() {
    return !IsOff(Constant::VibrateOff);
}

void Buzz(int ms) {
    if (VibrationOn()) engine::Handheld::Vibrate(ms);
}

}  // namespace stored_switch
