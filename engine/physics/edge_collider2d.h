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
    void SetPoints(std::vector<Vector2> points) {
        points_ = std::move(points);
        replacedAt_ = ++version_;
    }
    /// Adds one point at the end: a growing line costs the physics only its new segment.
    void AddPoint(Vector2 point) {
        points_.push_back(point);
        ++version_;
    }
    const std::vector<Vector2>& points() const { return points_; }
    int pointCount() const { return static_cast<int>(points_.size()); }

    void GetGeometry(ColliderGeometry& out) const override;
    uint64_t shapeVersion() const override { return version_; }
    bool AppendPointsSince(uint64_t since, std::vector<Vector2>& line) const override;

  private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
    uint64_t version_ = 1;
    uint64_t replacedAt_ = 1;  // the version of the last SetPoints
};

}  // namespace engine
