/*
 * Describes the disc as one local circle, leaving scale to the callers.
 */
#include "engine/physics/circle_collider2d.h"

namespace engine {

void CircleCollider2D::GetGeometry(ColliderGeometry& out) const {
    out.Clear();
    out.circles.push_back({offset, radius});
}

}  // namespace engine
