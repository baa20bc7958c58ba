/*
 * Draws a mesh into, or clears, the active render texture, and does nothing when there is none.
 * The current material is one borrowed pointer shared by the whole program, read at each mesh
 * draw.
 */
#include "engine/render/graphics.h"

#include "engine/render/mesh_batch.h"
#include "engine/render/render_texture.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {
const Material* g_material = nullptr;
}

namespace Graphics {

void SetCurrentMaterial(const Material* material) {
    g_material = material;
}

const Material* currentMaterial() {
    return g_material;
}

void DrawMeshNow(const Mesh& mesh, const Matrix4x4& matrix) {
    RenderTexture* target = RenderTexture::active();
    if (!target || mesh.triangles.empty()) return;
    DrawBatch batch = BatchFromMesh(mesh, matrix, Color::white());
    // A texture from the mesh's batch wins; the material's main texture only fills a gap.
    if (!batch.texture && g_material) batch.texture = g_material->mainTexture();
    // On a 200x100 target, (-1, 1) lands on pixel (0, 0) and (1, -1) on (200, 100).
    int w = target->width(), h = target->height();
    // The target's [-1, 1] square, y up, onto its pixels.
    batch.toTarget = Affine2D{w * 0.5f, 0, 0, -h * 0.5f, w * 0.5f, h * 0.5f};
    DrawContext context = target->BeginDraw();
    DrawWithMaterial(context, batch, g_material);
    target->EndDraw(context);
}

}  // namespace Graphics

namespace GL {

void Clear(bool /*clearDepth*/, bool clearColor, Color color) {
    RenderTexture* target = RenderTexture::active();
    if (target && clearColor) target->Clear(color);
}

}  // namespace GL

}  // namespace engine
