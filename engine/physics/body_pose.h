#pragma once
/// How an object's world transform maps onto a rigid body: the body takes the position and the
/// rotation; what is left of the transform (scale, mirroring, shear) is baked into the shapes
/// as a linear map from the collider's local space to body space.

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

struct ShapeFrame {
    float a = 1, b = 0, c = 0, d = 1;  // column-major 2x2, as in Affine2D
    constexpr bool operator==(const ShapeFrame&) const = default;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    /// The larger of the two axis scales (what a disc takes under a non-uniform scale).
    float MaxScale() const;
    /// Equal up to float noise, so a rotating body does not rebuild its shapes every step.
    bool Near(const ShapeFrame& o) const;
};

struct BodyPose {
    Vector2 position;
    float angle = 0;  // radians
    ShapeFrame frame;
    bool SamePlacement(const BodyPose& o) const {
        return position == o.position && angle == o.angle;
    }
};

/// The pose of a transform as it is now.
BodyPose PoseOf(const Transform& transform);

}  // namespace engine
