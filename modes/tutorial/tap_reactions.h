#pragma once
/// What the data-declared tap scripts share: playing a press's state and answering a wrong
/// press or one made while the level is still showing the last.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Animator;
class Component;
class GameObject;
}  // namespace engine

namespace tutorial {

/// Plays states[id - 1] on the animator, when both are there.
void PlayStep(const engine::Ref<engine::Animator>& anim, const std::vector<std::string>& states,
              int id);
/// A wrong press: logged as "wrong press : <id>", the control shakes with the fail sound and
/// the reaction object (if any) wobbles.
void AnswerWrongPress(const engine::Component& script, std::string_view operation, int id,
                      const engine::Ref<engine::GameObject>& reaction);

}  // namespace tutorial
