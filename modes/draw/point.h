#pragma once
/// One point of a Draw level's path. It counts every entry of the drawn line into its trigger
/// (the level judges the count at release) and plays its light-up animation for the hint.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

class Point : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Point";

    engine::Ref<engine::Animator> anim;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Lights the point up after `time` seconds, then every `timeloop` seconds.
    void CallAnim(float time, float timeloop);
    void PlayAnim();
};
