#pragma once
/// The fixed set of drawing routines that materials name (see material.h). Renderers and the
/// interface call DrawWithMaterial; each shader lives in its own file.

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a batch the way `material` says; a null material draws the plain sprite way.
void DrawWithMaterial(DrawContext& target, const DrawBatch& batch, const Material* material);

namespace shaders {
void DrawSprite(DrawContext& target, const DrawBatch& batch, const Material* material);
void DrawSpriteExternalAlpha(DrawContext& target, const DrawBatch& batch, const Material& material);
void DrawUvSpaceBrush(DrawContext& target, const DrawBatch& batch, const Material& material);
void DrawShine(DrawContext& target, const DrawBatch& batch, const Material& material);
/// Positions of the batch moved to target pixels, colours multiplied by `tint`.
std::vector<DrawVertex> Placed(const DrawBatch& batch, Color tint);
}  // namespace shaders

}  // namespace engine
