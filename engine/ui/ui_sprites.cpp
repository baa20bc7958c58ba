// Pictures of interface images come from the drawing module's sprite cache.
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace engine {

std::optional<Vector2> SpritePixelSize(const std::string& path) {
    auto sprite = Sprite::Load(path);
    if (!sprite) return std::nullopt;
    return Vector2{sprite->rect().width, sprite->rect().height};
}

}  // namespace engine
