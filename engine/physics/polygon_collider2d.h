#pragma once
/// A collider over one simple polygon (convex or not, either winding). The polygon is split
/// into triangles; a self-crossing outline keeps only the part that splits cleanly.

#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
  public:
    /// Outline in local units, in order around the shape.
    std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void GetGeometry(ColliderGeometry& out) const override;

  private:
    // The split is redone only when the outline changes.
    mutable std::vector<Vector2> splitFor_;
    mutable std::vector<std::vector<Vector2>> triangles_;
};

}  // namespace engine
