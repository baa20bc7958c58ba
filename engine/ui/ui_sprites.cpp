// Picture sizes for interface images. The drawing module's sprite cache is not there yet, so
// no picture size is known: preserveAspect stretches and SetNativeSize does nothing.
#include "engine/ui/image.h"

namespace engine {

std::optional<Vector2> SpritePixelSize(const std::string&) {
    return std::nullopt;
}

}  // namespace engine
