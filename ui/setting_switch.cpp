/*
 * Reads and flips stored switches and mirrors them in the interface. The other functions all go
 * through IsOff, so a key never written counts as on everywhere.
 */
#include "ui/setting_switch.h"

#include "engine/prefs/player_prefs.h"
#include "engine/ui/image.h"

namespace setting_switch {

bool IsOff(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 0) != 0;
}

int Toggle(const char* key) {
    const int next = IsOff(key) ? 0 : 1;
    engine::PlayerPrefs::SetInt(key, next);
    return next;
}

void ShowObjects(const char* key, const engine::Ref<engine::GameObject>& onObject,
                 const engine::Ref<engine::GameObject>& offObject) {
    const bool off = IsOff(key);
    if (offObject) offObject->SetActive(off);
    if (onObject) onObject->SetActive(!off);
}

void ShowFace(const char* key, engine::Image* image, const std::string& onFace,
              const std::string& offFace) {
    if (!image) return;
    image->sprite = IsOff(key) ? offFace : onFace;
    // Comes after the sprite change, because the native size is that of the face now shown.
    image->SetNativeSize();
}

}  // namespace setting_switch
