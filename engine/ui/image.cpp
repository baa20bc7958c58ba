/*
 * Turns an image into a triangle fan: the layout rectangle is optionally shrunk to the picture's
 * proportions, cut to the filled part, then mapped point by point to the screen. SpritePixelSize
 * supplies the picture's dimensions for both the aspect fit and the native size. An empty sprite
 * path gives a solid rectangle.
 */
#include "engine/ui/image.h"

#include <filesystem>

#include "engine/core/content_path.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// A 50x50 picture in a 200x100 rectangle with a centred pivot gets scale min(4, 2) = 2, so it
// becomes 100x100 with its corner at (-50, -50).
Rect FitAspect(const Rect& rect, Vector2 picture) {
    if (picture.x <= 0 || picture.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    float scale = std::min(rect.width / picture.x, rect.height / picture.y);
    Vector2 size = picture * scale;
    // Shrink towards the pivot (the local origin), as the rest of the layout does.
    float pivotX = -rect.x / rect.width, pivotY = -rect.y / rect.height;
    return {rect.x + (rect.width - size.x) * pivotX, rect.y + (rect.height - size.y) * pivotY,
            size.x, size.y};
}

UiVertex ToScreen(const UiPlacement& placement, const FillPoint& p, Color color) {
    // Local space is y up; pictures are stored top row first.
    return {placement.localToScreen.Apply(p.position), color, {p.uv.x, 1 - p.uv.y}};
}

}  // namespace

void Image::Awake() {
    if (sprite.empty()) return;
    std::string error;
    auto full = ContentPath::Resolve(sprite, &error);
    std::error_code ec;
    if (full && std::filesystem::is_regular_file(*full, ec)) return;
    Debug::LogWarning("Image '" + gameObject().Path() +
                      "': " + (error.empty() ? "picture '" + sprite + "' not found" : error));
}

FillSpec Image::fill() const {
    // A full horizontal fill yields the four plain corners, so the fill fields have no effect on a
    // simple image.
    if (type != ImageType::Filled) return FillSpec{FillMethod::Horizontal, 0, 1, true};
    return FillSpec{fillMethod, fillOrigin, fillAmount, fillClockwise};
}

Rect Image::DrawnRect(const Rect& rect) const {
    if (!preserveAspect || sprite.empty()) return rect;
    auto size = SpritePixelSize(sprite);
    return size ? FitAspect(rect, *size) : rect;
}

UiMesh Image::BuildMesh(const UiPlacement& placement) const {
    UiMesh mesh;
    mesh.source = sprite.empty() ? UiMesh::Source::Solid : UiMesh::Source::Sprite;
    mesh.sprite = sprite;
    mesh.material = material.get();
    Color c = drawColor();
    // A fully transparent image keeps its source and material but adds no triangles.
    if (c.a <= 0) return mesh;
    std::vector<UiVertex> polygon;
    for (const FillPoint& p : FillPolygon(DrawnRect(placement.rect), fill()))
        polygon.push_back(ToScreen(placement, p, c));
    mesh.AddFan(polygon);
    return mesh;
}

void Image::SetNativeSize() {
    if (sprite.empty()) return;
    auto size = SpritePixelSize(sprite);
    auto* layout = gameObject().GetComponent<RectTransform>();
    if (!size || !layout) return;
    // Equal anchors have no span, so sizeDelta alone becomes the element's size.
    layout->anchorMax = layout->anchorMin;
    layout->sizeDelta = *size;
}

}  // namespace engine
