/*
 * Flattens the brushes, in their order, into one set of vertex, texture and index lists, dropping
 * whatever an earlier call left in them.
 */
#include "modes/paint_quads.h"

namespace paint {

void BuildQuads(const std::vector<Brush>& brushes, Quads& out) {
    out.vertices.clear();
    out.uv.clear();
    out.triangles.clear();
    for (size_t i = 0; i < brushes.size(); ++i) {
        const float x = brushes[i].position.x, y = brushes[i].position.y, r = brushes[i].radius;
        out.vertices.insert(
            out.vertices.end(),
            {{x - r, y - r, 0}, {x + r, y - r, 0}, {x - r, y + r, 0}, {x + r, y + r, 0}});
        out.uv.insert(out.uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // Four vertices per brush, so brush 2 starts at vertex 8 and adds the indices 8, 9, 10, 9,
        // 11, 10.
        const int v = static_cast<int>(4 * i);
        out.triangles.insert(out.triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
}

}  // namespace paint
