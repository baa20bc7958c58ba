#include "engine/physics/body_pose.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ShapeFrame::MaxScale() const {
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

bool ShapeFrame::Near(const ShapeFrame& o) const {
    float tolerance = 1e-5f * std::max(1.0f, MaxScale());
    return std::fabs(a - o.a) <= tolerance && std::fabs(b - o.b) <= tolerance &&
           std::fabs(c - o.c) <= tolerance && std::fabs(d - o.d) <= tolerance;
}

BodyPose PoseOf(const Transform& transform) {
    Affine2D m = transform.localToWorld();
    BodyPose pose;
    pose.position = {m.tx, m.ty};
    // A zero scale leaves no direction to read the angle from; the body then keeps angle 0.
    pose.angle = (m.a == 0 && m.b == 0) ? 0.0f : std::atan2(m.b, m.a);
    float cs = std::cos(pose.angle), sn = std::sin(pose.angle);
    pose.frame = {cs * m.a + sn * m.b, -sn * m.a + cs * m.b, cs * m.c + sn * m.d,
                  -sn * m.c + cs * m.d};
    return pose;
}

}  // namespace engine
