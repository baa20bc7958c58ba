/*
 * Splits the outline into triangles, caches them without `offset`, and adds the offset to the
 * copies handed out.
 */
#include "engine/physics/polygon_collider2d.h"

#include "engine/physics/polygon_triangulate.h"

namespace engine {

void PolygonCollider2D::GetGeometry(ColliderGeometry& out) const {
    out.Clear();
    // An outline that yields no triangles is split again at each call.
    if (splitFor_ != points || triangles_.empty()) {
        splitFor_ = points;
        triangles_ = TriangulatePolygon(points);
    }
    for (const auto& tri : triangles_) {
        out.polygons.push_back(tri);
        for (Vector2& p : out.polygons.back()) p += offset;
    }
}

}  // namespace engine
