#pragma once
/// Turning a mesh into a draw batch: positions through a matrix, uv flipped to SDL's top-left
/// convention, colours multiplied by a tint.

#include "engine/render/mesh.h"
#include "engine/render/render_math.h"
#include "engine/render/renderer.h"

namespace engine {

DrawBatch BatchFromMesh(const Mesh& mesh, const Matrix4x4& matrix, Color tint);

}  // namespace engine
