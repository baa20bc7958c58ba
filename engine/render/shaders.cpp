/*
 * Sends each batch to the routine its material names, and holds the plain sprite drawing that
 * other routines also use. Vertices are placed and tinted on a copy, in their original order, so
 * the batch stays unchanged and its indices still fit.
 */
#include "engine/render/shaders.h"

namespace engine {

void DrawWithMaterial(DrawContext& target, const DrawBatch& batch, const Material* material) {
    if (batch.indices.empty()) return;
    if (!material) return shaders::DrawSprite(target, batch, nullptr);
    // There is no default: a new Shader value without a case here draws nothing.
    switch (material->shader) {
        case Shader::Sprite:
            return shaders::DrawSprite(target, batch, material);
        case Shader::SpriteExternalAlpha:
            return shaders::DrawSpriteExternalAlpha(target, batch, *material);
        case Shader::UVSpaceBrush:
            return shaders::DrawUvSpaceBrush(target, batch, *material);
        case Shader::Shine:
            return shaders::DrawShine(target, batch, *material);
    }
}

namespace shaders {

std::vector<DrawVertex> Placed(const DrawBatch& batch, Color tint) {
    std::vector<DrawVertex> out(batch.vertices);
    for (DrawVertex& v : out) {
        v.position = batch.toTarget.Apply(v.position);
        v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
    }
    return out;
}

void DrawSprite(DrawContext& target, const DrawBatch& batch, const Material* material) {
    // The batch's own picture wins over the material's; with neither, a null texture is passed on.
    Texture* texture =
        batch.texture ? batch.texture : (material ? material->mainTexture() : nullptr);
    Color tint = material ? material->color() : Color::white();
    target.DrawTriangles(texture, Placed(batch, tint), batch.indices, batch.blend);
}

}  // namespace shaders
}  // namespace engine
