#pragma once
/// The one place where popups come on screen and leave it. Every popup is a root object with
/// one content panel inside; callers switch the root on and ask for the panel to be animated
/// in, and later animated out, after which the panel and its root are switched off. No state
/// is kept between calls: each call chains its own tweens.

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "shell/game_types.h"
#include "shell/singleton.h"

class AnimationPopup : public Singleton<AnimationPopup> {
  public:
    static constexpr const char* kTypeName = "AnimationPopup";
    /// Off-screen distances of the sliding entrances, in canvas units.
    static constexpr float kAwayX = 2200;
    static constexpr float kAwayY = 1200;
    /// How far a sliding panel overshoots (and winds up before leaving).
    static constexpr float kOvershoot = 100;
    /// Scale a growing panel overshoots to.
    static constexpr float kScaleOvershoot = 1.1f;

    TypePopup typeShowPopup = TypePopup::Scale;
    TypePopup typeHidePopup = TypePopup::Scale;

  private:
    float timeExtra = 0.1f;  // every overshoot settle and every wind-up

  public:
    /// Brings the panel in; returns at once. Unknown types do nothing.
    void ShowPopup(engine::GameObject& obj, TypePopup typeShow, float time);
    /// Takes the panel out, then switches off the panel and its parent.
    void HidePopup(engine::GameObject& obj, TypePopup typeHide, float time);
    /// ShowPopup / HidePopup on this component's own object, for binding to a control.
    void Show();
    void Hide();
    /// Draws attention to obj: shakes its scale for 1 s, waits 3 s, forever.
    engine::Routine ShowTest(engine::Ref<engine::GameObject> obj, TypePopup typeShow, float time);

  private:
    friend struct AnimationPopupRegistration;
};

/// Registers AnimationPopup (fields and operations) for scenes, `--set` and dumps.
void registerAnimationPopupType(engine::TypeRegistry& registry);
