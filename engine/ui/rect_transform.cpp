/*
 * Resolves nested layout into screen placement. Place climbs recursively to the root canvas, and
 * on the way back each level sizes its rectangle from its parent's and multiplies in its own
 * transform. Each element's rectangle is relative to its own pivot, so its position is carried by
 * the matrix alone. The placement is computed anew for each query, and UiPlacement uses its matrix
 * for corners, bounds and hit tests.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Anchors at 0.25 and 0.75 in a parent 400 wide span 200; coinciding anchors span nothing.
Vector2 AnchorSpan(const Rect& parent, const RectLayout& layout) {
    Vector2 size{parent.width, parent.height};
    return Scale(layout.anchorMax - layout.anchorMin, size);
}

// With stretched anchors sizeDelta is a difference: -20 on a span of 400 gives 380.
Vector2 ElementSize(const Rect& parent, const RectLayout& layout) {
    return AnchorSpan(parent, layout) + layout.sizeDelta;
}

// An object under a canvas without a RectTransform stretches over its parent.
const RectLayout& LayoutOf(const GameObject& object) {
    static constexpr RectLayout stretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    const auto* own = object.GetComponent<RectTransform>();
    return own ? static_cast<const RectLayout&>(*own) : stretch;
}

// The negative y scale plus the screen height turns y up into y down: at scale 2 on a
// 600-pixel-high screen, canvas y 100 lands at 600 - 200 = 400.
Affine2D CanvasToScreen(const Canvas& canvas) {
    float s = canvas.scaleFactor();
    Affine2D m;
    m.a = s;
    m.d = -s;
    m.ty = static_cast<float>(Screen::height);
    return m;
}

// The root must be the object itself or one of its ancestors, because the recursion ends only
// there and dereferences each parent on the way.
UiPlacement Place(const GameObject& object, Canvas& root) {
    if (&object == &root.gameObject()) {
        Vector2 size = root.size();
        return {Rect{0, 0, size.x, size.y}, CanvasToScreen(root), &root};
    }
    UiPlacement parent = Place(*object.parent(), root);
    const RectLayout& layout = LayoutOf(object);
    const Transform& t = object.transform();
    Vector2 pivotAt = LayoutPivotPosition(parent.rect, layout) + t.localPosition.xy();
    // The rectangle is measured from the pivot, so translating to the pivot makes rotation and
    // scale act about it.
    Affine2D local = Affine2D::TRS(pivotAt, t.localEulerAngles.z, t.localScale.xy());
    return {LayoutRect(parent.rect, layout), parent.localToScreen * local, &root};
}

}  // namespace

// A 100x40 element with pivot (0.5, 0) gets its corner at (-50, 0).
Rect LayoutRect(const Rect& parentRect, const RectLayout& layout) {
    Vector2 size = ElementSize(parentRect, layout);
    return {-layout.pivot.x * size.x, -layout.pivot.y * size.y, size.x, size.y};
}

Vector2 LayoutPivotPosition(const Rect& parentRect, const RectLayout& layout) {
    Vector2 parentMin{parentRect.x, parentRect.y};
    Vector2 parentSize{parentRect.width, parentRect.height};
    Vector2 anchorLow = parentMin + Scale(layout.anchorMin, parentSize);
    Vector2 reference = anchorLow + Scale(AnchorSpan(parentRect, layout), layout.pivot);
    return reference + layout.anchoredPosition;
}

std::optional<UiPlacement> PlaceInCanvas(const GameObject& object) {
    Canvas* root = RootCanvasOf(object);
    if (!root) return std::nullopt;
    return Place(object, *root);
}

std::array<Vector2, 4> UiPlacement::ScreenCorners() const {
    return {localToScreen.Apply({rect.x, rect.y}), localToScreen.Apply({rect.xMax(), rect.y}),
            localToScreen.Apply({rect.xMax(), rect.yMax()}),
            localToScreen.Apply({rect.x, rect.yMax()})};
}

Rect UiPlacement::ScreenBounds() const {
    auto corners = ScreenCorners();
    Vector2 lo = corners[0], hi = corners[0];
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool UiPlacement::ContainsScreenPoint(Vector2 screenPoint) const {
    // A zero scale collapses the element: nothing can be inside it.
    if (std::abs(localToScreen.a * localToScreen.d - localToScreen.b * localToScreen.c) < 1e-12f)
        return false;
    // Mapping the point back into local space tests a rotated element's true shape, not its screen
    // bounds.
    return rect.Contains(localToScreen.Inverse().Apply(screenPoint));
}

Rect RectTransform::rect() const {
    auto placement = PlaceInCanvas(gameObject());
    if (placement) return placement->rect;
    return LayoutRect(Rect{}, *this);
}

std::optional<Rect> RectTransform::screenRect() const {
    auto placement = PlaceInCanvas(gameObject());
    if (!placement) return std::nullopt;
    return placement->ScreenBounds();
}

void RectTransform::SetSizeWithCurrentAnchors(Vector2 size) {
    const GameObject* parent = gameObject().parent();
    Rect parentRect;
    if (parent) {
        auto placement = PlaceInCanvas(*parent);
        if (placement) parentRect = placement->rect;
    }
    // Inverts ElementSize: with a parent 400 wide and a span of 200, asking for 300 stores 100.
    // The Transform's scale is not counted.
    sizeDelta = size - AnchorSpan(parentRect, *this);
}

}  // namespace engine
