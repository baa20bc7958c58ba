#pragma once
/// The Box2D back-end behind PhysicsScene. This header names no Box2D type, so replacing the
/// back-end means replacing the box2d_* files only.
///
/// One back-end body per game object that takes part (Static, Kinematic or Dynamic as its own
/// Rigidbody2D says); each collider owns the fixtures built from its geometry on that body.
/// An edge collider is built as separate two-sided segments rather than a Box2D chain: chains
/// abort on points closer than 0.005, are one-sided, and must be rebuilt whole, while separate
/// segments accept any points and let a growing line add only its new segments.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

class Box2DWorld {
  public:
    struct RayHit {
        Collider2D* collider = nullptr;
        Vector2 point;
        Vector2 normal;
        float fraction = 0;
    };

    Box2DWorld();
    ~Box2DWorld();

    /// A sync pass: BeginSync, then SyncBody/SyncCollider for whatever takes part, then
    /// EndSync, which drops the bodies nothing asked for.
    void BeginSync();
    /// Creates or updates the body of `object`; `ownBody` is its own Rigidbody2D, if it has
    /// one that counts. Repeated calls within one pass do nothing.
    void SyncBody(GameObject& object, Rigidbody2D* ownBody);
    /// Builds or updates the collider's fixtures on its object's body (synced before).
    void SyncCollider(Collider2D& collider);
    void ReleaseCollider(const Collider2D& collider);
    void EndSync();

    void Simulate(float dt, Vector2 gravity);
    /// Dynamic bodies move their transforms and refresh their Rigidbody2D's velocities.
    void WriteBackDynamicBodies();

    /// Colliders whose shapes overlap `collider`'s now, each once, in a repeatable order.
    void FindOverlaps(const Collider2D& collider, std::vector<Collider2D*>& out) const;
    /// The nearest fixture along the segment from `from` to `to`.
    std::optional<RayHit> RayCast(Vector2 from, Vector2 to, bool hitTriggers) const;
    /// Colliders whose shapes hold `point`, each once.
    void CollidersAt(Vector2 point, bool hitTriggers, std::vector<Collider2D*>& out) const;

    size_t bodyCount() const;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
