#pragma once
/// The layout rectangle of an interface element, placed relative to its parent's rectangle.
///
/// All values are canvas units with y up (see canvas.h). Anchors are fractions of the
/// parent's rectangle (0,0 its lower-left corner, 1,1 its upper-right); the element's size is
/// the anchors' span plus sizeDelta; its pivot (fractions of its own size) sits at
/// anchoredPosition from the point between the anchors that the pivot names.
///
/// The object's Transform then applies on top: localPosition is an extra offset of the pivot
/// (0 at rest; popups slide panels in by animating it), localScale scales about the pivot and
/// the z rotation turns about it. An object under a canvas without a RectTransform fills its
/// parent.

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

class Canvas;

/// The layout values alone, for the layout math.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
};

class RectTransform : public Component, public RectLayout {
  public:
    /// Own rectangle in local canvas units, relative to the pivot.
    Rect rect() const;
    /// Screen-pixel bounds (x, y the top-left corner, y down); empty when not in a canvas.
    std::optional<Rect> screenRect() const;
    /// Sets sizeDelta so that the element is `size` canvas units big with its current anchors.
    void SetSizeWithCurrentAnchors(Vector2 size);
};

/// Where an element lies: its rectangle in local canvas units and the map from that local
/// space to logical screen pixels (origin top-left, y down).
struct UiPlacement {
    Rect rect;
    Affine2D localToScreen;
    Canvas* canvas = nullptr;

    /// Corners in screen pixels: local lower-left, lower-right, upper-right, upper-left.
    std::array<Vector2, 4> ScreenCorners() const;
    /// Axis-aligned screen bounds of the corners (x, y the top-left corner).
    Rect ScreenBounds() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
};

/// The element's own rectangle from its parent's (pure layout math, canvas units).
Rect LayoutRect(const Rect& parentRect, const RectLayout& layout);
/// Where the pivot lands in the parent's local space, before the Transform's offset.
Vector2 LayoutPivotPosition(const Rect& parentRect, const RectLayout& layout);

/// Placement of any object inside a root canvas; nullopt when the object is in none.
std::optional<UiPlacement> PlaceInCanvas(const GameObject& object);

}  // namespace engine
