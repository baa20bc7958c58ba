/*
 * Runs the state machine of an animator controller and samples the current state's clip onto the
 * game object. Each LateUpdate hands the frame's time to Advance, which moves the clock, follows
 * at most one transition and then applies the clip. The current state is kept as a name and looked
 * up in the controller at each use; an empty name means that no state has been entered yet.
 */
#include "engine/render/animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Conditions must all match; a transition without conditions holds.
bool ConditionsHold(const AnimatorTransition& t, const std::map<std::string, bool>& parameters) {
    for (const auto& [name, wanted] : t.conditions) {
        auto it = parameters.find(name);
        if (it == parameters.end() || it->second != wanted) return false;
    }
    return true;
}

}  // namespace

void Animator::OnEnable() {
    if (!controller) return;
    // Copied once, so enabling again restarts the default state but keeps parameter values set
    // meanwhile.
    if (!parametersLoaded_) {
        parameters_ = controller->parameters;
        parametersLoaded_ = true;
    }
    if (const AnimatorState* s = controller->FindState(controller->defaultState)) {
        Enter(*s);
        ApplyCurrent();
    }
}

void Animator::Play(const std::string& stateName) {
    const AnimatorState* s = controller ? controller->FindState(stateName) : nullptr;
    if (!s) {
        Debug::LogWarning("Animator on '" + gameObject().Path() + "': no state '" + stateName +
                          "'");
        return;
    }
    // Playing the state already current restarts it from 0.
    Enter(*s);
    ApplyCurrent();
}

void Animator::SetBool(const std::string& parameter, bool value) {
    if (!controller || !controller->parameters.count(parameter)) {
        Debug::LogWarning("Animator on '" + gameObject().Path() + "': no parameter '" + parameter +
                          "'");
        return;
    }
    parametersLoaded_ = true;
    parameters_[parameter] = value;
}

bool Animator::GetBool(const std::string& parameter) const {
    auto it = parameters_.find(parameter);
    if (it != parameters_.end()) return it->second;
    if (controller) {
        // Falls back to the controller's starting value while no copy is held here.
        auto d = controller->parameters.find(parameter);
        if (d != controller->parameters.end()) return d->second;
    }
    return false;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = controller ? controller->FindState(state_) : nullptr;
    // Without a playable clip the state counts as fully played, so an exit time of 1 or less does
    // not hold it back. Otherwise the result is not wrapped: 2.5 seconds of a 1-second loop give
    // 2.5.
    if (!s || !s->clip || s->clip->length <= 0) return 1;
    return time_ / s->clip->length;
}

void Animator::Enter(const AnimatorState& state) {
    state_ = state.name;
    time_ = 0;
}

void Animator::Advance(float deltaTime) {
    if (!controller) return;
    if (state_.empty()) {
        OnEnable();  // the controller was given after the animator was enabled
        return;
    }
    const AnimatorState* s = controller->FindState(state_);
    if (s) time_ += deltaTime * s->speed;
    // Runs before sampling, so a state entered now shows its first pose in this same frame.
    FollowTransitions();
    ApplyCurrent();
}

void Animator::FollowTransitions() {
    // At most one transition per frame, so a cycle of always-true transitions cannot spin.
    for (const AnimatorTransition& t : controller->transitions) {
        // "Any" leaves out the transition's own target; otherwise the target would restart every
        // frame while the conditions hold.
        bool fromHere = t.from == state_ || (t.from == "Any" && t.to != state_);
        if (!fromHere || !ConditionsHold(t, parameters_)) continue;
        if (t.exitTime && normalizedTime() < *t.exitTime) continue;
        if (const AnimatorState* next = controller->FindState(t.to)) Enter(*next);
        // List order is priority: the first transition that qualifies ends the search.
        return;
    }
}

void Animator::ApplyCurrent() {
    const AnimatorState* s = controller ? controller->FindState(state_) : nullptr;
    // A state without a clip writes nothing, so the object keeps the values it has.
    if (s && s->clip) s->clip->Sample(gameObject(), s->clip->ClipTime(time_));
}

void Animator::LateUpdate() {
    Advance(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

}  // namespace engine
