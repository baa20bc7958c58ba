/*
 * Places objects in the world by walking up the parent chain on each query. Nothing is cached, so
 * a change to a parent's local fields shows in the next query, and the cost grows with depth. In x
 * and y, placement goes through composed 2D maps; z is simply added up.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace engine {

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    // A map that flattens the plane, such as one with zero scale, has no inverse; the identity is
    // returned instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scales first, then rotates, then moves: with t (5,0), 90 degrees and scale (2,2), the point
// (1,0) goes to (5,2).
Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Affine2D Transform::localToWorld() const {
    Affine2D local = Affine2D::TRS(localPosition.xy(), localEulerAngles.z, localScale.xy());
    const Transform* p = parent();
    return p ? p->localToWorld() * local : local;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    if (!p) return localPosition;
    Vector2 w = p->localToWorld().Apply(localPosition.xy());
    return {w.x, w.y, p->position().z + localPosition.z};
}

// Inverts position(): under an unrotated parent at (10,0,1) with scale 2, world (14,0,3) is stored
// as local (2,0,2).
void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    if (!p) {
        localPosition = world;
        return;
    }
    Vector2 l = p->worldToLocal().Apply(world.xy());
    localPosition = {l.x, l.y, world.z - p->position().z};
}

// A plain sum that is not wrapped: 200 under 200 gives 400.
float Transform::rotationZ() const {
    const Transform* p = parent();
    return localEulerAngles.z + (p ? p->rotationZ() : 0.0f);
}

Vector3 Transform::eulerAngles() const {
    const Transform* p = parent();
    if (!p) return localEulerAngles;
    Vector3 pe = p->eulerAngles();
    return {pe.x + localEulerAngles.x, pe.y + localEulerAngles.y, pe.z + localEulerAngles.z};
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale;
    Vector3 ps = p->lossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

}  // namespace engine
