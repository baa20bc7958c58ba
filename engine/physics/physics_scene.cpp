/*
 * Holds the registered colliders and bodies and drives the back-end from them. Step and the
 * queries run SyncColliders before they use the back-end, so it matches the transforms when it
 * simulates or searches. Step then collects overlapping pairs that involve a trigger, and the
 * tracker picks out the entries to deliver. pairs_ and found_ are shared buffers, overwritten by
 * the next step or query.
 */
#include "engine/physics/physics_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/box2d_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/trigger_delivery.h"
#include "engine/physics/trigger_rules.h"

namespace engine {

namespace {

// Rays longer than any level are cut here; the back-end needs a finite segment.
constexpr float kLongestRay = 1e5f;

// The object's own Rigidbody2D, when it shapes the object's body.
Rigidbody2D* OwnBody(const GameObject& object) {
    Rigidbody2D* body = object.GetComponent<Rigidbody2D>();
    return body && body->isActiveAndEnabled() && body->simulated ? body : nullptr;
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

PhysicsScene& PhysicsScene::Get() {
    // Collider2D's destructor calls Get(), so a scene torn down at exit could be gone before the
    // last collider.
    static PhysicsScene* scene = new PhysicsScene();  // lives to the end of the process
    return *scene;
}

PhysicsScene::PhysicsScene() : backend_(std::make_unique<Box2DWorld>()) {}

PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::Add(Collider2D& collider) {
    AddOnce(colliders_, &collider);
}

void PhysicsScene::Remove(Collider2D& collider) {
    std::erase(colliders_, &collider);
    backend_->ReleaseCollider(collider);
    triggers_.Forget(collider);
}

void PhysicsScene::Add(Rigidbody2D& body) {
    AddOnce(rigidbodies_, &body);
    ++bodyEpoch_;
}

void PhysicsScene::Remove(Rigidbody2D& body) {
    std::erase(rigidbodies_, &body);
    ++bodyEpoch_;
}

void PhysicsScene::Reset() {
    // Raised rather than set back to 1, so answers cached by surviving colliders do not match
    // again.
    ++bodyEpoch_;
    colliders_.clear();
    rigidbodies_.clear();
    triggers_.Clear();
    backend_ = std::make_unique<Box2DWorld>();
}

void PhysicsScene::SyncColliders() {
    backend_->BeginSync();
    // Rigidbodies go first and on their own, so one without a collider still gets a body.
    for (Rigidbody2D* body : rigidbodies_)
        if (OwnBody(body->gameObject()) == body) backend_->SyncBody(body->gameObject(), body);
    for (Collider2D* c : colliders_) {
        if (!c->participates()) {
            // The collider stays registered, so it gets fixtures again once it participates.
            backend_->ReleaseCollider(*c);
            continue;
        }
        // The body must exist before the fixtures; a collider whose Rigidbody2D sits only on an
        // ancestor passes null here.
        backend_->SyncBody(c->gameObject(), OwnBody(c->gameObject()));
        backend_->SyncCollider(*c);
    }
    backend_->EndSync();
}

void PhysicsScene::SyncTransforms() {
    SyncColliders();
}

void PhysicsScene::CollectTriggerPairs() {
    pairs_.clear();
    for (Collider2D* c : colliders_) {
        if (!c->isTrigger) continue;
        backend_->FindOverlaps(*c, found_);
        for (Collider2D* other : found_)
            if (ReportsTriggerContact(*c, *other)) pairs_.emplace_back(c, other);
    }
}

void PhysicsScene::Step(float dt) {
    SyncColliders();
    backend_->Simulate(dt, Physics2D::gravity);
    backend_->WriteBackDynamicBodies();
    CollectTriggerPairs();
    DeliverTriggerEntries(triggers_.Update(pairs_));
}

Collider2D* PhysicsScene::FirstAtPoint(Vector2 point) {
    backend_->CollidersAt(point, Physics2D::queriesHitTriggers, found_);
    // Walking colliders_, which is in enable order, rather than found_ returns the one enabled
    // first.
    for (Collider2D* c : colliders_)
        if (std::find(found_.begin(), found_.end(), c) != found_.end()) return c;
    return nullptr;
}

Collider2D* PhysicsScene::OverlapPoint(Vector2 point) {
    SyncColliders();
    return FirstAtPoint(point);
}

RaycastHit2D PhysicsScene::Raycast(Vector2 origin, Vector2 direction, float distance) {
    Vector2 dir = direction.normalized();
    // The negated comparison also turns away a NaN distance.
    if (dir == Vector2{} || !(distance >= 0)) return {};
    SyncColliders();
    if (Physics2D::queriesStartInColliders)
        if (Collider2D* inside = FirstAtPoint(origin))
            return {Ref<Collider2D>(inside), origin, -dir, 0, 0};
    float length = std::min(distance, kLongestRay);
    auto hit = backend_->RayCast(origin, origin + dir * length, Physics2D::queriesHitTriggers);
    if (!hit) return {};
    // The fraction refers to the cut length: an infinite ray hitting at 0.25 reports 25000 units.
    return {Ref<Collider2D>(hit->collider), hit->point, hit->normal, hit->fraction * length,
            hit->fraction};
}

size_t PhysicsScene::bodyCount() const {
    return backend_->bodyCount();
}

}  // namespace engine
