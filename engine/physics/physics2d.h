#pragma once
/// Physics2D: world-wide settings and queries over the colliders that take part now.
/// Queries first bring every collider up to date with its transform, so they see objects
/// moved earlier in the same frame.

#include <limits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

namespace engine {

/// What a ray cast met. Empty (false) when it met nothing.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    /// World point where the ray met the collider (the origin for a ray starting inside).
    Vector2 point;
    /// Surface normal there (the reverse of the ray for a ray starting inside).
    Vector2 normal;
    /// From the origin along the ray, in world units.
    float distance = 0;
    /// distance divided by the ray's length (rays are cut at 1e5 world units).
    float fraction = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

struct Physics2D {
    static inline Vector2 gravity{0, -9.81f};
    /// Whether ray casts and point tests see triggers.
    static inline bool queriesHitTriggers = true;
    /// Whether a ray that starts inside a collider hits it at distance 0.
    static inline bool queriesStartInColliders = true;

    /// The nearest collider along the ray from `origin` in `direction` (need not be
    /// normalised) within `distance` world units.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity());
    /// A collider whose shape holds the world point (edges hold none), or null. When several
    /// do, the one enabled first.
    static Collider2D* OverlapPoint(Vector2 point);
    static void SyncTransforms();
    /// Settings back to their defaults (done by Engine::Reset through the PhysicsSystem).
    static void ResetSettings();
};

}  // namespace engine
