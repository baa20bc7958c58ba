#pragma once
/// A picture (or a plain coloured rectangle) filling its layout rectangle, optionally only
/// partly filled.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/field_codec.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_fill.h"

namespace engine {

enum class ImageType { Simple, Filled };

template <>
struct EnumTraits<ImageType> {
    static constexpr std::array<std::string_view, 2> names{"Simple", "Filled"};
};

class Image : public Graphic {
  public:
    /// Content path of the picture ("art/ui/button.svg"); empty draws a plain rectangle.
    std::string sprite;
    /// "imageType" in content files, where "type" already names the component.
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Keeps the picture's proportions inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    /// Draws the picture through this material when set (a shine sweeping over a button);
    /// null draws it plainly. Content: a path ("materials/shine.json") or an inline material.
    std::shared_ptr<Material> material;

    /// Says in the log, when the image is created with its scene, that its picture is missing:
    /// pictures load only when first drawn, and a misspelt path would otherwise just draw
    /// nothing.
    void Awake() override;
    /// Resizes the layout rectangle to the picture's pixel size (one canvas unit a pixel).
    void SetNativeSize();
    UiMesh BuildMesh(const UiPlacement& placement) const override;
    /// The rectangle the picture covers inside `rect` (smaller when preserveAspect).
    Rect DrawnRect(const Rect& rect) const;
    FillSpec fill() const;
};

/// Pixel size of a picture by content path; nullopt when it does not load.
std::optional<Vector2> SpritePixelSize(const std::string& path);

}  // namespace engine
