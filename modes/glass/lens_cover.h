#pragma once
/// A cover of a Search or X-ray level that the shown glass sees through: wherever the lens is,
/// the cover's pixels are cut away in a soft-edged circle, so the player sees what lies under
/// it. The cover keeps its picture as it was and one working texture; each frame only the box
/// around the old and the new circle is rewritten and uploaded. The object carries a SpriteRenderer
/// whose sprite has a readable texture.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "modes/delete/erase_capsule.h"

namespace engine {
class SpriteRenderer;
}

class LensCover : public engine::Component {
  public:
    static constexpr const char* kTypeName = "LensCover";

    void Start() override;
    /// After the glass has moved in this frame's updates.
    void LateUpdate() override;

    /// The box of pixels currently cut away (empty when the lens is elsewhere).
    erase::PixelBox holeBox() const { return hole_; }
    const std::shared_ptr<engine::Texture2D>& workingTexture() const { return texture_; }

  private:
    struct Circle {
        float x = 0, y = 0, radius = 0, soft = 0;
        bool operator==(const Circle&) const = default;
    };
    bool MakeWorkingCopy();
    /// Where the lens falls on this cover's pixels; false when no lens is shown.
    bool LensOnPicture(Circle& out) const;
    void Restore(const erase::PixelBox& box);
    erase::PixelBox Cut(const Circle& circle);

    engine::Ref<engine::SpriteRenderer> renderer_;
    std::shared_ptr<engine::Texture2D> texture_;
    std::vector<engine::Color32> original_;
    int w_ = 0, h_ = 0;
    erase::PixelBox hole_;
    Circle last_;
    bool hasLast_ = false;
};
