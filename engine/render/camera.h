#pragma once
/// Orthographic 2D camera. It shows orthographicSize world units above and below its position;
/// the width follows the target's aspect. Screen points are logical screen pixels
/// (Screen::width x Screen::height), origin top-left, y down; z carries a depth that
/// ScreenToWorldPoint adds to the camera's own z, as the usual engines do.

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/transform.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Nothing };

template <>
struct EnumTraits<CameraClearFlags> {
    static constexpr std::array<std::string_view, 2> names{"SolidColor", "Nothing"};
};

class Camera : public Component {
  public:
    /// Half the visible height in world units.
    float orthographicSize = 5;
    /// When above 0, at least this many world units stay visible left and right of the camera:
    /// on a screen narrower than that allows, the view grows taller instead of cutting the
    /// sides, so a scene laid out for one phone shape is never cropped on a taller one.
    float minHalfWidth = 0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// Cameras draw by increasing depth; later ones on top.
    float depth = 0;
    /// Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    /// The first live, active-and-enabled camera on an object tagged "MainCamera", else the first
    /// such camera; null when there is none.
    static Camera* main();

    /// Size of what this camera draws into: the target texture or the logical screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// World units to target pixels for a target of that size.
    Affine2D WorldToPixels(int width, int height) const;
    float PixelsPerUnit(int width, int height) const;
};

}  // namespace engine
