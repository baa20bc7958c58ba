#pragma once
/// The paint reveal: every frame it draws one square per brush into an alpha texture, and the
/// target sprite is drawn with a material that takes its transparency from that texture, so
/// the sprite shows wherever a brush has been. Nothing else in the game calls it; it works in
/// any scene or level that carries it with its brushes. The target sprite must not move after
/// the first frame (its placement is taken once).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "modes/drag/paint_object.h"
#include "modes/drag/paint_quads.h"

namespace engine {
class SpriteRenderer;
}

class PlayController : public engine::Component {
  public:
    static constexpr const char* kTypeName = "PlayController";

    std::vector<engine::Ref<PaintObject>> paintObjects;
    engine::Ref<engine::SpriteRenderer> targetSpriteRenderer;
    std::shared_ptr<engine::Material> spriteExternalAlphaMaterial;
    std::shared_ptr<engine::Material> uvSpaceMaterial;
    int32_t alphaTextureSize = 1024;

  private:
    std::shared_ptr<engine::RenderTexture> alphaTexture;
    engine::Mesh mesh;

  public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Draws the brushes' squares into the alpha texture.
    void Draw();
    /// Makes the alpha texture fully transparent again and empties the mesh.
    void Clear();

    const engine::Mesh& brushMesh() const { return mesh; }
    const std::shared_ptr<engine::RenderTexture>& revealTexture() const { return alphaTexture; }

  private:
    friend struct OtherModesRegistration;
    bool ready_ = false;
    std::vector<paint::Brush> brushes_;
    paint::Quads quads_;
};
