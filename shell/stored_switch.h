#pragma once
/// The rule of the player's stored switches ("MusicMute", "SoundMute", "VibrateOff"): 0, or
/// nothing stored, means on; anything else means off; a press stores the other state as 0 or 1.
/// A value written by something else (a 5) therefore reads as off, and one press turns it on
/// again. Whatever asks whether a switch is on asks here, so the menu, the game screen and every
/// buzz agree.

namespace stored_switch {

/// The stored switch reads as off (non-zero).
bool IsOff(const char* key);

/// Stores the opposite state (1 when it was on, else 0) and returns the new value.
int Toggle(const char* key);

/// The player lets the game vibrate ("VibrateOff" reads as on).
bool VibrationOn();

/// A buzz of `ms` milliseconds, unless the player turned vibration off.
void Buzz(int ms);

}  // namespace stored_switch
