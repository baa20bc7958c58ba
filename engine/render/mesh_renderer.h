#pragma once
/// Meshes in the world: MeshFilter holds the mesh of an object, MeshRenderer draws it at the
/// object's world placement through its material (the material's "_MainTex" is the picture).

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter : public Component {
  public:
    /// Shared with whoever else holds it; null means no mesh yet.
    std::shared_ptr<Mesh> sharedMesh;
    /// The object's mesh, made empty on first use when there is none.
    Mesh& mesh();
};

class MeshRenderer : public Renderer {
  public:
    void Render(const RenderView& view) override;
};

}  // namespace engine
