#pragma once
/// Splitting outlines into the convex pieces physics back-ends accept.

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Splits a simple polygon (either winding) into counter-clockwise triangles by ear clipping.
/// Repeated and collinear points are dropped; an outline that crosses itself yields only the
/// triangles found before no ear is left.
std::vector<std::vector<Vector2>> TriangulatePolygon(const std::vector<Vector2>& outline);

}  // namespace engine
