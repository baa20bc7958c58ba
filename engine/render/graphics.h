#pragma once
/// Immediate drawing by code, outside the frame's drawing pass: a mesh into the active render
/// texture (RenderTexture::active) with the material made current by Material::SetPass.
/// Positions go through `matrix` and then count as the target's [-1, 1] square (y up), unless
/// the material's shader places them itself (UVSpaceBrush).

#include "engine/render/mesh.h"
#include "engine/render/render_math.h"

namespace engine {

class Material;

namespace Graphics {
/// Draws the mesh into the active render texture; does nothing without one.
void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix);
/// The material DrawMeshNow uses (set by Material::SetPass, kept until the next SetPass or an
/// engine reset, so it must outlive the draws); null: plain colours.
void SetCurrentMaterial(const Material* material);
const Material* currentMaterial();
}  // namespace Graphics

namespace GL {
/// Clears the active render texture to `color` (only colour is kept, so depth is ignored).
void Clear(bool clearDepth, bool clearColor, Color color);
}  // namespace GL

}  // namespace engine
