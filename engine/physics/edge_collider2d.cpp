/*
 * Hands out the polyline with `offset` applied, whole or just its new tail.
 */
#include "engine/physics/edge_collider2d.h"

namespace engine {

void EdgeCollider2D::GetGeometry(ColliderGeometry& out) const {
    out.Clear();
    out.polyline.reserve(points_.size());
    for (Vector2 p : points_) out.polyline.push_back(p + offset);
}

bool EdgeCollider2D::AppendPointsSince(uint64_t since, std::vector<Vector2>& line) const {
    // A SetPoints after `since` may have changed points already in `line`, so appending cannot
    // suffice.
    if (since < replacedAt_ || since > version_ || line.size() > points_.size()) return false;
    for (size_t i = line.size(); i < points_.size(); ++i) line.push_back(points_[i] + offset);
    return true;
}

}  // namespace engine
