#pragma once
/// The root of an interface: a screen-space overlay drawn over the world, in canvas units.
///
/// Canvas space has its origin at the screen's lower-left corner and y pointing up, as
/// layout anchors and popup offsets are written that way; one canvas unit is scaleFactor()
/// screen pixels. Only the top-most Canvas of a hierarchy is a root; a Canvas below another
/// one lays out like a plain element.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace engine {

class Canvas : public Component {
  public:
    /// Canvases draw in increasing sortingOrder (later on top); equal orders keep creation
    /// order.
    int sortingOrder = 0;

    /// Screen pixels per canvas unit: from the CanvasScaler on the same object, else 1.
    float scaleFactor() const;
    /// Size of the canvas in canvas units (the screen divided by scaleFactor()).
    Vector2 size() const;
    /// Drawn and hit-tested: active in the hierarchy, enabled, and a root canvas.
    bool IsDrawn() const;
    /// True when no ancestor carries a Canvas.
    bool isRootCanvas() const;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumTraits<CanvasScaleMode> {
    static constexpr std::array<std::string_view, 2> names{"ConstantPixelSize",
                                                           "ScaleWithScreenSize"};
};

/// Makes a canvas laid out for one reference screen fit any screen.
class CanvasScaler : public Component {
  public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// Pixels per canvas unit in ConstantPixelSize mode.
    float scaleFactor = 1;
    Vector2 referenceResolution{1080, 1920};
    /// 0 scales with the screen's width, 1 with its height, between: a blend in log space
    /// (so a screen twice as wide and half as high gives 1 at 0.5).
    float matchWidthOrHeight = 0;

    /// Pixels per canvas unit on a screen of that size.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

/// The root Canvas above (or on) an object, or null when it is not inside a canvas.
Canvas* RootCanvasOf(const GameObject& object);

/// Every drawn root canvas, in drawing order (sortingOrder, then creation order).
std::vector<Canvas*> DrawnCanvases();

}  // namespace engine
