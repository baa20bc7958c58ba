#pragma once
/// The blinking marker on an erasable object of a Delete level: the hint starts it, and every
/// press of the eraser stops it again.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class HintObject : public engine::Component {
  public:
    static constexpr const char* kTypeName = "HintObject";

    void Start() override;
    /// Starts the blinking.
    void CallHint();
    /// Stops it and leaves the picture fully shown.
    void CancelHint();

  private:
    friend struct LevelControllerRegistration;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::SpriteRenderer> spriteHint;
};
