/*
 * Derives the colour to draw and whether an element is shown; an enabled graphic outside any
 * canvas counts as hidden.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

Color Graphic::drawColor() const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a};
}

bool Graphic::IsShown() const {
    if (!isActiveAndEnabled()) return false;
    Canvas* canvas = RootCanvasOf(gameObject());
    return canvas && canvas->IsDrawn();
}

}  // namespace engine
