#pragma once
/// What a collider is made of, in its object's local space (offset already applied) and before
/// the object's world transform: the physics back-end bakes position, rotation and scale in.

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct ColliderGeometry {
    struct Circle {
        Vector2 center;
        float radius = 0;
        constexpr bool operator==(const Circle&) const = default;
    };
    std::vector<Circle> circles;
    /// Convex pieces of 3 to 8 points each.
    std::vector<std::vector<Vector2>> polygons;
    /// An open chain of segments; a single point (or all points equal) is one zero-length
    /// segment, so a line that has not moved yet still touches what lies under it.
    std::vector<Vector2> polyline;

    void Clear() {
        circles.clear();
        polygons.clear();
        polyline.clear();
    }
    bool SameSolids(const ColliderGeometry& o) const {
        return circles == o.circles && polygons == o.polygons;
    }
};

}  // namespace engine
