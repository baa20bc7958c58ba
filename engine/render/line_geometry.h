#pragma once
/// The triangles of a polyline of varying width and colour, with round joins and caps. Pure
/// geometry, shared by the line renderer, its tests and tools.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_context.h"

namespace engine {

struct LineStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    /// Extra vertices rounding each corner (0: a straight bevel).
    int cornerVertices = 4;
    /// Extra vertices rounding each end (0: square ends at the points).
    int capVertices = 4;
    bool loop = false;
};

struct LineMesh {
    std::vector<DrawVertex> vertices;  // positions in the points' units
    std::vector<int> indices;          // three per triangle
};

/// Empty when fewer than two distinct points remain. Width and colour go from start to end by
/// the distance travelled along the line.
LineMesh BuildLineMesh(const std::vector<Vector2>& points, const LineStyle& style);

}  // namespace engine
