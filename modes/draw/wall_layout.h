#pragma once
/// Where the four walls of a Draw level stand: `margin` outside the box around the points,
/// on the axes through the world origin (left and right walls at y = 0, bottom and top walls
/// at x = 0), so each wall's trigger must be long enough to cover its whole side.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace drawmode {

struct PointBounds {
    float left = 0, right = 0, bottom = 0, top = 0;
    bool operator==(const PointBounds&) const = default;
};

/// The box around the points; nothing for no points.
std::optional<PointBounds> BoundsOf(const std::vector<engine::Vector2>& points);

/// World positions of the walls in the order left, right, bottom, top.
std::array<engine::Vector3, 4> WallPositions(const PointBounds& box, float margin);

}  // namespace drawmode
