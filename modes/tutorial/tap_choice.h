#pragma once
/// A tap level that asks for one choice out of several: the level's controls call Choose with
/// their ids, and the press of `answer` wins the level `winDelay` seconds later. Any other
/// press plays its state too, then gets its reaction (the control shakes with the fail sound,
/// `reaction` wobbles) and holds further presses off for `lockSeconds`, long enough to see the
/// answer and short enough not to punish a guess. Declared entirely in the level's data.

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

class TapChoice : public engine::Component, public tutorial::TapScript {
  public:
    static constexpr const char* kTypeName = "TapChoice";

    /// The id of the press that wins.
    int32_t answer = 1;
    /// Optional: plays states[id - 1] at the press of id (a press without a state plays none).
    engine::Ref<engine::Animator> anim;
    std::vector<std::string> states;
    /// Optional: a thing in the scene that wobbles at a wrong press.
    engine::Ref<engine::GameObject> reaction;
    float lockSeconds = 0.6f;
    float winDelay = 1.0f;

    void Start() override;
    void Choose(int id);
    void Unlock();
    void Win();
    void ShowHint() override;

    bool locked() const { return locked_; }
    bool chosen() const { return chosen_; }
    const tutorial::TapHint& hint() const { return hint_; }

  private:
    bool locked_ = false;
    bool chosen_ = false;
    tutorial::TapHint hint_;
};
