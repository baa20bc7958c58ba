/*
 * Describes the box as one four-point polygon in local space, reaching half of `size` either way
 * from `offset`.
 */
#include "engine/physics/box_collider2d.h"

namespace engine {

void BoxCollider2D::GetGeometry(ColliderGeometry& out) const {
    out.Clear();
    Vector2 h = size * 0.5f;
    out.polygons.push_back({offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y},
                            offset + Vector2{h.x, h.y}, offset + Vector2{-h.x, h.y}});
}

}  // namespace engine
