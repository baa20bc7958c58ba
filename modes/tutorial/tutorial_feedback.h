#pragma once
/// What the scripted tap levels share: the short buzz of a press that moves the level on, the
/// reaction to a wrong press, and the hint hand that points at the right one.

#include <string_view>

#include "engine/core/object.h"
#include "shell/stored_switch.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace tutorial {

inline void VibrateUnlessOff() {
    stored_switch::Buzz(25);
}

/// What the level flow asks of a scripted tap level.
class TapScript {
  public:
    /// Points the player at the press that moves the level on, for the rest of the level.
    virtual void ShowHint() = 0;

  protected:
    ~TapScript() = default;
};

/// The tap script of a level object (the level itself or any of its parts), or null.
TapScript* FindTapScript(const engine::GameObject& level);
/// The level is played by taps on its own controls rather than by its mode: its template
/// carries one of the tutorial components.
bool IsScripted(const engine::GameObject& level);

/// The control of the script's level whose button calls `operation` of `script` with `id`,
/// shown or not; null when none does. Read from the buttons' own bindings, so a template
/// needs no second list of its controls.
engine::GameObject* ButtonFor(const engine::Component& script, std::string_view operation, int id);

/// A press that does not move the level on: the pressed thing gives a short shake and the
/// soft fail sound plays, so the press is never met with silence. Without a control to shake,
/// only the sound.
void RejectPress(engine::GameObject* pressed);
/// A shake of a thing in the scene that reacts with the press (world units).
void Wobble(engine::GameObject& thing, float strength);

/// The hint of a tap level: a pointing hand on the control to press next, from the template
/// "Prefabs/TapHint" placed under that control, so it sits on it on any screen.
class TapHint {
  public:
    /// Puts the hand on the control of `operation` with `id` and keeps it up.
    void Show(const engine::Component& script, std::string_view operation, int id);
    /// After an accepted press: the hand moves on to the next control, if it is up.
    void MoveTo(const engine::Component& script, std::string_view operation, int id);
    void Hide();
    bool shown() const { return shown_; }
    /// The hand while it is up.
    engine::GameObject* hand() const { return hand_.get(); }

  private:
    void Place(const engine::Component& script, std::string_view operation, int id);
    engine::Ref<engine::GameObject> hand_;
    bool shown_ = false;
};

}  // namespace tutorial
