#pragma once
/// The geometry of the paint reveal: one square per brush, as a plain vertex, texture
/// coordinate and index list, so the layout can be built and checked without a renderer.

#include <vector>

#include "engine/core/math.h"

namespace paint {

struct Brush {
    engine::Vector2 position;  // the brush's local position
    float radius = 0.1f;       // half the side of its square
};

struct Quads {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
};

/// Brush i owns vertices 4i..4i+3 (lower-left, lower-right, upper-left, upper-right, with
/// texture coordinates (0,0), (1,0), (0,1), (1,1)) and indices 6i..6i+5, the triangles
/// (4i, 4i+1, 4i+2) and (4i+1, 4i+3, 4i+2). `out` is reused, so a per-frame rebuild does not
/// allocate once it has grown.
void BuildQuads(const std::vector<Brush>& brushes, Quads& out);

}  // namespace paint
