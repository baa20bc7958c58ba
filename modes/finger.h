#pragma once
/// Where the finger (or the mouse) is in the world, and how a held object follows it: the one
/// conversion every mode uses, so all of them agree on where a touch landed.

#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace finger {

/// The finger's world point through `camera`; nothing without a camera.
std::optional<engine::Vector2> WorldPoint(const engine::Camera* camera);
/// The same through a camera the caller keeps, found as the main camera while it is unset.
std::optional<engine::Vector2> WorldPoint(engine::Ref<engine::Camera>& camera);

/// One frame of an object following the finger: the wanted point is held to the play area
/// (`heldTo`), the object moves `smooth` of the way there from where it was last put, and the
/// three points are kept in the follower's own fields.
struct Follow {
    engine::Vector2& heldTo;
    engine::Vector2& lastPut;
    engine::Vector2& now;

    void Step(engine::Transform& object, engine::Vector2 wanted, float smooth) const;
};

}  // namespace finger
