/*
 * Gives world renderers a private material on demand and a common way to draw their batches.
 */
#include "engine/render/renderer.h"

#include "engine/render/shaders.h"

namespace engine {

Material* Renderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial.get();
}

void Renderer::Submit(const RenderView& view, DrawBatch& batch) const {
    // Replaces whatever placement the caller left in the batch.
    batch.toTarget = view.worldToPixels;
    DrawWithMaterial(*view.target, batch, sharedMaterial.get());
}

}  // namespace engine
