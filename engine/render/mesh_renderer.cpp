/*
 * Builds a fresh batch from the object's mesh and current placement on every Render and submits
 * it; without a filter or a mesh it draws nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_batch.h"

namespace engine {

Mesh& MeshFilter::mesh() {
    if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
    return *sharedMesh;
}

void MeshRenderer::Render(const RenderView& view) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    Matrix4x4 toWorld = Matrix4x4::FromAffine(transform().localToWorld());
    DrawBatch batch = BatchFromMesh(*filter->sharedMesh, toWorld, Color::white());
    Submit(view, batch);
}

}  // namespace engine
