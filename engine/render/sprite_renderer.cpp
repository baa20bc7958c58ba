/*
 * Turns a sprite into a textured quad: its local rectangle is flipped about the pivot, carried to
 * world space by the object's transform, and submitted as two tinted triangles. bounds() uses the
 * same corners, so its box follows rotation and flips.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace engine {

std::vector<Vector2> SpriteRenderer::WorldCorners() const {
    if (!sprite) return {};
    Rect b = sprite->localBounds();
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    Affine2D toWorld = transform().localToWorld();
    std::vector<Vector2> corners = {
        {b.x, b.y}, {b.xMax(), b.y}, {b.x, b.yMax()}, {b.xMax(), b.yMax()}};
    // The flip moves the corner but not its texture coordinate: with flipX a corner at local x -1
    // goes to 1, so Render shows the picture mirrored.
    for (Vector2& c : corners) c = toWorld.Apply({c.x * sx, c.y * sy});
    return corners;
}

Rect SpriteRenderer::bounds() const {
    auto corners = WorldCorners();
    if (corners.empty()) return {transform().position().x, transform().position().y, 0, 0};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vector2 c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Render(const RenderView& view) {
    auto corners = WorldCorners();
    if (corners.empty() || color.a <= 0) return;
    float u0, v0, u1, v1;
    sprite->UvCorners(u0, v0, u1, v1);
    DrawBatch batch;
    batch.texture = sprite->texture().get();
    // v1 goes with the lower corners because v counts down from the top.
    batch.vertices = {{corners[0], color, {u0, v1}},
                      {corners[1], color, {u1, v1}},
                      {corners[2], color, {u0, v0}},
                      {corners[3], color, {u1, v0}}};
    batch.indices = {0, 1, 2, 1, 3, 2};
    Submit(view, batch);
}

}  // namespace engine
