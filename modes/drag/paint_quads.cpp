/*
 * Lays brush squares out as mesh data, and measures how much of a texture has reached the revealed
 * alpha by sampling it.
 */
#include "modes/drag/paint_quads.h"

#include <algorithm>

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
        // Four vertices per brush put brush 1 at 4, with triangles 4, 5, 6 and 5, 7, 6, both wound
        // the same way.
        const int v = static_cast<int>(4 * i);
        out.triangles.insert(out.triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
}

float RevealedShare(const engine::PixelView& alpha, int samples) {
    if (!alpha.data || alpha.width <= 0 || alpha.height <= 0 || samples <= 0) return 0;
    const int columns = std::min(samples, alpha.width), rows = std::min(samples, alpha.height);
    int revealed = 0;
    for (int j = 0; j < rows; ++j) {
        // The half step reads the middle of each cell and stays inside the texture: 1024 rows of
        // texels and 64 samples give 8, 24 and so on up to 1016.
        const int y = static_cast<int>((j + 0.5f) * alpha.height / rows);
        for (int i = 0; i < columns; ++i) {
            const int x = static_cast<int>((i + 0.5f) * alpha.width / columns);
            if (alpha.at(x, y).a >= kRevealedAlpha) ++revealed;
        }
    }
    return static_cast<float>(revealed) / static_cast<float>(columns * rows);
}

}  // namespace paint
