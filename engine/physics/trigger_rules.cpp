/*
 * Decides from the trigger flags, bodies and shapes whether a pair counts as a trigger contact;
 * the overlap itself is not tested here.
 */
#include "engine/physics/trigger_rules.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

namespace {

bool Moves(const Rigidbody2D* body) {
    return body && body->bodyType != RigidbodyType2D::Static;
}

bool IsEdge(const Collider2D& c) {
    return dynamic_cast<const EdgeCollider2D*>(&c) != nullptr;
}

}  // namespace

bool ReportsTriggerContact(const Collider2D& a, const Collider2D& b) {
    if (&a == &b || &a.gameObject() == &b.gameObject()) return false;
    if (!a.isTrigger && !b.isTrigger) return false;
    const Rigidbody2D* bodyA = a.attachedRigidbody();
    const Rigidbody2D* bodyB = b.attachedRigidbody();
    if (bodyA && bodyA == bodyB) return false;
    // A missing body counts as static, so a bodiless collider against a Static body reports
    // nothing.
    if (!Moves(bodyA) && !Moves(bodyB)) return false;
    return !(IsEdge(a) && IsEdge(b));
}

}  // namespace engine
