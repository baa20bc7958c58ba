#include "engine/physics/edge_collider2d.h"

namespace engine {

void EdgeCollider2D::GetGeometry(ColliderGeometry& out) const {
    out.Clear();
    out.polyline.reserve(points_.size());
    for (Vector2 p : points_) out.polyline.push_back(p + offset);
}

}  // namespace engine
