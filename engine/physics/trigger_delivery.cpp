/*
 * Calls OnTriggerEnter2D on both sides of each entry, checking the Refs again along the way
 * because a callback can destroy or disable either collider.
 */
#include "engine/physics/trigger_delivery.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

namespace engine {

namespace {

void DeliverTo(const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
    if (!self || !other) return;
    // Gathered as Refs first, since a callback may change the object's component list during the
    // walk.
    std::vector<Ref<Component>> targets;
    for (const auto& c : self->gameObject().components()) targets.emplace_back(c.get());
    for (const auto& target : targets) {
        if (!other || !other->participates()) return;
        if (target && target->isActiveAndEnabled()) target->OnTriggerEnter2D(*other);
    }
}

}  // namespace

void DeliverTriggerEntries(const std::vector<TriggerTracker::Entry>& entries) {
    for (const auto& entry : entries) {
        if (!entry.a || !entry.b || !entry.a->participates() || !entry.b->participates()) continue;
        DeliverTo(entry.a, entry.b);
        DeliverTo(entry.b, entry.a);
    }
}

}  // namespace engine
