#pragma once
/// A pressable control: a press and a release on it call its onClick bindings. The press itself
/// is answered at once: the control gives a small squeeze and the game's press sound plays (the
/// action still waits for the release). A press on a control that does not react is answered
/// with a short sideways shake and the game's refusal sound.

#include <functional>

#include "engine/core/math.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
  public:
    /// How far a press squeezes the control, and how long the squeeze and spring back last.
    static constexpr float kPressScale = 0.9f;
    static constexpr float kPunchSeconds = 0.16f;
    /// The refusal shake: canvas units to each side, its length and its swings.
    static constexpr float kShakeWidth = 14.0f;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr int kShakeSwings = 3;

    UiEvent onClick{"Button.onClick"};
    /// False for a control whose own handler decides whether its click is heard (the sound
    /// switch: muting must be silent, so the click comes after the new volume, from the handler).
    bool pressSound = true;

    void OnPointerDown() override;
    void OnPointerClick() override;
    void OnRefusedPress() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// The game's sound for a press; it returns whether the sound was heard (sound may be
    /// muted). Empty: presses are silent.
    static void SetPressSound(std::function<bool()> sound);
    /// The game's sound for a refused press.
    static void SetRefusedSound(std::function<void()> sound);
    /// True while the click handlers of a press run, when that press's sound was already
    /// heard: a handler's own click would sound twice.
    static bool PressAlreadyHeard();

    /// A squeeze or shake is playing.
    bool answering() const { return punchLeft_ > 0 || shakeLeft_ > 0; }

  private:
    void Settle();
    float punchLeft_ = 0;
    float shakeLeft_ = 0;
    Vector3 restScale_;
    Vector3 restPosition_;
};

}  // namespace engine
