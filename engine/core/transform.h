#pragma once
/// Position, rotation (Euler degrees) and scale of a game object, relative to its parent.
/// World placement composes parents as a 2D affine map (rotation about z); x and y rotations
/// are kept for tweens and data but do not tilt the drawing.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;  // this after o
    Affine2D Inverse() const;
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s);
};

class Transform : public Component {
  public:
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale = Vector3::one();

    Transform* parent() const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// World rotation about z in degrees.
    float rotationZ() const;
    Vector3 eulerAngles() const;
    /// Product of the scales up the hierarchy (ignores rotation shear, as a lossy scale does).
    Vector3 lossyScale() const;

    Affine2D localToWorld() const;
    Affine2D worldToLocal() const { return localToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return localToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return worldToLocal().Apply(world); }
};

}  // namespace engine
