/*
 * Maps each switch to one storage key and uses that key for both writing and reading, so a press
 * and the picture drawn after it agree.
 */
#include "ui/setting_switch.h"

#include "engine/ui/image.h"
#include "shell/constant.h"
#include "shell/game_manager.h"
#include "shell/stored_switch.h"

namespace setting_switch {
namespace {
/// The buzz that answers the vibration switch being turned on: short, like a tap's.
constexpr int kPreviewBuzzMs = 40;
}  // namespace

const char* KeyOf(Switch which) {
    switch (which) {
        case Switch::Music:
            return Constant::MusicMute;
        case Switch::Sound:
            return Constant::SoundMute;
        case Switch::Vibration:
            // Vibration shares the final return, so a value outside the enum also gets a key
            // instead of running off the function's end.
            break;
    }
    return Constant::VibrateOff;
}

void Press(Switch which) {
    // Stored first, because the setup calls below take no argument and so are not told the new
    // state.
    stored_switch::Toggle(KeyOf(which));
    GameManager* shell = GameManager::Instance();
    if (which == Switch::Music) shell->SetupMusic();
    if (which == Switch::Sound) shell->SetupSound();
    shell->PLaySoundButton();
    if (which == Switch::Vibration) stored_switch::Buzz(kPreviewBuzzMs);
}

void ShowObjects(Switch which, const engine::Ref<engine::GameObject>& onObject,
                 const engine::Ref<engine::GameObject>& offObject) {
    const bool off = stored_switch::IsOff(KeyOf(which));
    // One flag drives both objects, so they never show together.
    if (offObject) offObject->SetActive(off);
    if (onObject) onObject->SetActive(!off);
}

void ShowFace(Switch which, engine::Image* image, const std::string& onFace,
              const std::string& offFace) {
    if (!image) return;
    image->sprite = stored_switch::IsOff(KeyOf(which)) ? offFace : onFace;
    image->SetNativeSize();
}

}  // namespace setting_switch
