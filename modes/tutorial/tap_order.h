#pragma once
/// A tap level that asks for `count` presses in order: the level's controls call Press with
/// ids 1 to `count`. Each press in order plays states[id - 1] (what the scene shows once that
/// step is done) and the last wins the level `winDelay` seconds later. A press out of order
/// keeps the steps made so far, gets its reaction (the control shakes with the fail sound,
/// `reaction` wobbles) and holds further presses off for `lockSeconds`. Declared entirely in
/// the level's data.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "modes/tutorial/tutorial_feedback.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class TapOrder : public engine::Component, public tutorial::TapScript {
  public:
    static constexpr const char* kTypeName = "TapOrder";

    int32_t count = 4;
    engine::Ref<engine::Animator> anim;
    std::vector<std::string> states;
    engine::Ref<engine::GameObject> reaction;
    float lockSeconds = 0.6f;
    float winDelay = 2.0f;

    void Start() override;
    void Press(int id);
    void Unlock();
    void Win();
    void ShowHint() override;

    /// The id the next press in order carries; count + 1 once the last is made.
    int32_t nextId() const { return next_; }
    bool locked() const { return locked_; }
    const tutorial::TapHint& hint() const { return hint_; }

  private:
    int32_t next_ = 1;
    bool locked_ = false;
    tutorial::TapHint hint_;
};
