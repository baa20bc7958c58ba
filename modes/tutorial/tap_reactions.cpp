/*
 * Turns a press id into what the tap levels show for it: an animator state, or the reaction to a
 * wrong press.
 */
#include "modes/tutorial/tap_reactions.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "modes/tutorial/tutorial_feedback.h"

namespace tutorial {

namespace {
constexpr float kReactionWobble = 0.08f;
}

void PlayStep(const engine::Ref<engine::Animator>& anim, const std::vector<std::string>& states,
              int id) {
    // Ids start at 1: with 4 states, id 4 plays states[3] and id 5 nothing. Without the lower
    // bound, id 0 would wrap to a huge index.
    if (!anim || id < 1 || static_cast<size_t>(id) > states.size()) return;
    const std::string& state = states[static_cast<size_t>(id) - 1];
    if (!state.empty()) anim->Play(state);
}

void AnswerWrongPress(const engine::Component& script, std::string_view operation, int id,
                      const engine::Ref<engine::GameObject>& reaction) {
    engine::Debug::Log("wrong press : " + std::to_string(id));
    RejectPress(ButtonFor(script, operation, id));
    if (reaction) Wobble(*reaction, kReactionWobble);
}

}  // namespace tutorial
