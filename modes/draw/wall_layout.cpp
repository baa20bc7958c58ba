/*
 * Reduces a level's points to the box around them, then turns that box into wall positions.
 */
#include "modes/draw/wall_layout.h"

namespace drawmode {

std::optional<PointBounds> BoundsOf(const std::vector<engine::Vector2>& points) {
    if (points.empty()) return std::nullopt;
    // Starts from the first point, not from zero, so points between x 3 and 5 give a box that does
    // not reach back to the origin.
    PointBounds box{points[0].x, points[0].x, points[0].y, points[0].y};
    for (const engine::Vector2& p : points) {
        if (p.x > box.right) box.right = p.x;
        if (p.x < box.left) box.left = p.x;
        if (p.y > box.top) box.top = p.y;
        if (p.y < box.bottom) box.bottom = p.y;
    }
    return box;
}

// Points from x -1 to 2 with a margin of 0.5 put the side walls at -1.5 and 2.5.
std::array<engine::Vector3, 4> WallPositions(const PointBounds& box, float margin) {
    return {engine::Vector3(box.left - margin, 0, 0), engine::Vector3(box.right + margin, 0, 0),
            engine::Vector3(0, box.bottom - margin, 0), engine::Vector3(0, box.top + margin, 0)};
}

}  // namespace drawmode
