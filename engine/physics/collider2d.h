#pragma once
/// Collider2D: the shape an object occupies for trigger contacts, ray casts and point tests.
///
/// A collider follows its object's world transform (position, rotation about z, scale) at every
/// physics step, however the object was moved. It moves with the Rigidbody2D on its own object
/// or the nearest ancestor; without one it is a static collider. A collider takes part only
/// while it is active and enabled (and its Rigidbody2D, if any, is simulated).
///
/// Trigger entries: at the physics step in which two colliders start to overlap, and at least
/// one of them is a trigger, every active component of both objects gets
/// `OnTriggerEnter2D(other collider)`. Two static colliders never report to each other: give
/// the moving side a Rigidbody2D (Kinematic if code moves it). Colliders of one object or one
/// Rigidbody2D never report to each other, nor do two edge colliders.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/bounds2d.h"
#include "engine/physics/collider_geometry.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
  public:
    ~Collider2D() override;

    /// A trigger reports entries and pushes nothing.
    bool isTrigger = false;
    /// Shift of the shape from the object's origin, in the object's local space.
    Vector2 offset;

    /// The Rigidbody2D this collider moves with (own object first, then ancestors); null when
    /// the collider is static.
    Rigidbody2D* attachedRigidbody() const;
    /// Whether the collider currently takes part in physics.
    bool participates() const;
    /// World-space axis-aligned box around the shape, from the transform as it is now.
    Bounds2D bounds() const;
    /// Whether a world point lies inside the shape, from the transform as it is now (edges
    /// have no inside).
    bool OverlapPoint(Vector2 worldPoint) const;

    /// The shape in local space; `out` is cleared first.
    virtual void GetGeometry(ColliderGeometry& out) const = 0;
    /// Changes whenever GetGeometry's answer may have changed (offset aside); 0 when the
    /// collider does not keep count, so its shape is fetched and compared at every step.
    virtual uint64_t shapeVersion() const { return 0; }
    /// When the shape has only gained polyline points since shapeVersion() was `since`:
    /// appends those points (local space, offset applied) to `line`, which holds the polyline
    /// of that version, and returns true. False when anything else may have changed.
    virtual bool AppendPointsSince(uint64_t /*since*/, std::vector<Vector2>& /*line*/) const {
        return false;
    }

    void OnEnable() final;
    void OnDisable() final;

  private:
    // attachedRigidbody() is asked for every collider at every step; the answer is kept until
    // a Rigidbody2D comes or goes anywhere or the object's chain of ancestors changes.
    mutable Rigidbody2D* body_ = nullptr;
    mutable uint64_t bodyEpoch_ = 0;
    mutable uintptr_t bodyChain_ = 0;
};

}  // namespace engine
