#pragma once
/// Draws a sprite at its object's world placement (position, rotation about z, scale), tinted
/// by `color` and optionally mirrored.

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    /// Content: a resource path ("art/level1/tree.svg"); null draws nothing.
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    /// Mirror the picture about the object's origin.
    bool flipX = false;
    bool flipY = false;

    /// The sprite's corners in world units, in the order bottom-left, bottom-right, top-left,
    /// top-right (after flips); empty without a sprite.
    std::vector<Vector2> WorldCorners() const;
    /// Axis-aligned world box around the drawn sprite (zero size without one).
    Rect bounds() const;

    void Render(const RenderView& view) override;
};

}  // namespace engine
