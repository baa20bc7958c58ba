#pragma once
/// A collider along an open polyline (two-sided, no inside). Made for lines drawn by the
/// player: the points may be replaced at any time, every frame if need be, also from a trigger
/// callback. Replacing the points of a line that already overlaps a trigger does not report a
/// new entry; only leaving and coming back does. Points may repeat or lie very close together.

#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
  public:
    /// Replaces the whole polyline (local units). One point, or equal points, make a
    /// zero-length line that still touches what lies under it; no points make no shape.
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
    const std::vector<Vector2>& points() const { return points_; }
    int pointCount() const { return static_cast<int>(points_.size()); }

    void GetGeometry(ColliderGeometry& out) const override;

  private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
