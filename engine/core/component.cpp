/*
 * Connects a component to the services that drive it. Changes to its enabled flag and its
 * destruction are reported to the World, while delayed calls and timed routines are passed to the
 * Scheduler with the component as their owner. The component keeps only its own flags here, so the
 * lifecycle order is not decided in these methods.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() {
    World::Get().OnComponentGone(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again is not reported, so the World hears of real changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World::Get().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    // Reads onEnabled_ rather than enabled_: a component that is enabled but has not yet had
    // OnEnable still answers false.
    return onEnabled_ && gameObject_->activeInHierarchy();
}

std::string_view Component::typeName() const {
    return typeInfo_ ? std::string_view(typeInfo_->name) : "";
}

void Component::Invoke(const std::string& operation, float delay) {
    // The -1 stands in for a repeat rate and marks a call that runs once.
    Scheduler::Get().Invoke(*this, operation, delay, -1);
}
void Component::InvokeRepeating(const std::string& operation, float delay, float repeatRate) {
    Scheduler::Get().Invoke(*this, operation, delay, repeatRate);
}
void Component::CancelInvoke() {
    Scheduler::Get().CancelInvoke(*this);
}
void Component::CancelInvoke(const std::string& operation) {
    Scheduler::Get().CancelInvoke(*this, operation);
}
bool Component::IsInvoking(const std::string& operation) const {
    return Scheduler::Get().IsInvoking(*this, operation);
}

int Component::StartCoroutine(Routine routine) {
    return Scheduler::Get().StartRoutine(*this, std::move(routine));
}
void Component::StopCoroutine(int routineId) {
    // The id alone selects the routine; this component is not passed along.
    Scheduler::Get().StopRoutine(routineId);
}
void Component::StopAllCoroutines() {
    Scheduler::Get().StopRoutines(*this);
}

}  // namespace engine
