// The brush that paints coverage in a sprite's texture space: positions go through the
// sprite's world-to-local matrix and "_Scale" into the target's [-1, 1] square, so whatever
// target is active receives the brush where it lies over the sprite.
#include "engine/render/shaders.h"

namespace engine::shaders {

void DrawUvSpaceBrush(DrawContext& target, const DrawBatch& batch, const Material& material) {
    Matrix4x4 worldToLocal = material.GetMatrix("_WorldToLocal");
    Vector4 scale = material.GetVector("_Scale");
    Color tint = material.color();
    float w = static_cast<float>(target.width()), h = static_cast<float>(target.height());
    std::vector<DrawVertex> placed(batch.vertices);
    for (DrawVertex& v : placed) {
        Vector3 local = worldToLocal.MultiplyPoint(Vector3(v.position));
        float nx = local.x * scale.x, ny = local.y * scale.y;
        v.position = {(nx + 1.0f) * 0.5f * w, (1.0f - ny) * 0.5f * h};
        v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
    }
    Texture* texture = batch.texture ? batch.texture : material.mainTexture();
    target.DrawTriangles(texture, placed, batch.indices, batch.blend);
}

}  // namespace engine::shaders
