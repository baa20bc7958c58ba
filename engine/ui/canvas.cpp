/*
 * Works out how many screen pixels a canvas unit covers, and which canvases are roots to be drawn.
 * Scale and size are computed from the current Screen on every call, so nothing here goes stale
 * after a resize.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blending logarithms multiplies ratios instead of averaging them: with a width ratio of 4, a
    // height ratio of 1 and a match of 0.5, the result is 2, not 2.5.
    float logWidth = std::log2(screenWidth / referenceResolution.x);
    float logHeight = std::log2(screenHeight / referenceResolution.y);
    float match = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::scaleFactor() const {
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->ScaleFactorFor(static_cast<float>(Screen::width),
                                  static_cast<float>(Screen::height));
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

bool Canvas::IsDrawn() const {
    return isActiveAndEnabled() && isRootCanvas();
}

// Walks all the way up and keeps the last Canvas met, so a nested one never wins over its
// ancestor.
Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine

namespace engine {

std::vector<Canvas*> DrawnCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : World::Get().FindObjectsOfType<Canvas>())
        if (c->IsDrawn()) canvases.push_back(c);
    // The stable sort leaves equal orders as FindObjectsOfType returned them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace engine
