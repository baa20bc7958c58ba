#pragma once
/// Base of everything drawn in the world (sprites, lines, meshes, particles). The render system
/// draws the live, active-and-enabled renderers by increasing sortingOrder; equal orders keep
/// hierarchy order.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/draw_context.h"
#include "engine/render/material.h"

namespace engine {

/// Where world geometry lands on the target of the current camera.
struct RenderView {
    DrawContext* target = nullptr;
    /// World units to target pixels (origin top-left, y down).
    Affine2D worldToPixels;
    /// Target pixels per world unit.
    float pixelsPerUnit = 1;
};

/// Triangles to draw through a material, before placement.
struct DrawBatch {
    Texture* texture = nullptr;  // the picture sampled (null: flat colours or the material's)
    std::vector<DrawVertex>
        vertices;              // positions in world units (or pixels when toTarget is identity)
    std::vector<int> indices;  // three per triangle
    Affine2D toTarget;         // positions to target pixels
    BlendMode blend = BlendMode::Alpha;
};

class Renderer : public Component {
  public:
    int sortingOrder = 0;
    /// The material shared with other renderers; null draws the plain sprite way.
    std::shared_ptr<Material> sharedMaterial;

    /// This renderer's own material: a copy of the shared one made on first use (a plain Sprite
    /// material when there is none), so changing it touches no other renderer.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m) {
        sharedMaterial = std::move(m);
        ownsMaterial_ = false;
    }

    /// Draws into the view of the current camera.
    virtual void Render(const RenderView& view) = 0;

  protected:
    /// Sends a batch through the material (or the plain sprite drawing).
    void Submit(const RenderView& view, DrawBatch& batch) const;

  private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
