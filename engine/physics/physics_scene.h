#pragma once
/// The live physics state behind Physics2D and the PhysicsSystem: which colliders and bodies
/// take part, the back-end world, and the set of overlapping trigger pairs. Process-wide, like
/// the World; components register themselves as they are enabled and disabled.
///
/// One step, in order: bring the back-end up to date with every transform and shape; advance
/// the simulation; write Dynamic bodies back to their transforms; find the trigger pairs that
/// overlap now; deliver entries for the pairs that did not overlap at the previous step. The
/// callbacks run after the back-end's step has returned, so they may change anything.

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/physics2d.h"
#include "engine/physics/trigger_tracker.h"

namespace engine {

class Box2DWorld;
class Rigidbody2D;

class PhysicsScene {
  public:
    static PhysicsScene& Get();
    ~PhysicsScene();

    void Add(Collider2D& collider);
    /// Also called from destructors; a collider that is not registered is ignored.
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);

    void Step(float dt);
    /// Brings the back-end up to date with transforms and shapes without stepping.
    void SyncTransforms();
    /// Everything dropped: a fresh back-end world, no registrations, no overlaps.
    void Reset();

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance);
    Collider2D* OverlapPoint(Vector2 point);

    const TriggerTracker& triggers() const { return triggers_; }
    /// Grows whenever a Rigidbody2D is enabled, disabled or destroyed, or everything is reset:
    /// answers derived from which bodies exist stay good while it stays the same.
    uint64_t bodyEpoch() const { return bodyEpoch_; }
    /// Back-end bodies alive now (for tests).
    size_t bodyCount() const;

  private:
    PhysicsScene();
    void SyncColliders();
    void CollectTriggerPairs();
    Collider2D* FirstAtPoint(Vector2 point);

    std::unique_ptr<Box2DWorld> backend_;
    TriggerTracker triggers_;
    std::vector<Collider2D*> colliders_;  // enable order
    std::vector<Rigidbody2D*> rigidbodies_;
    std::vector<std::pair<Collider2D*, Collider2D*>> pairs_;  // scratch of one step
    std::vector<Collider2D*> found_;                          // scratch of one query
    uint64_t bodyEpoch_ = 1;
};

}  // namespace engine
