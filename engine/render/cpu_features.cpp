#include "engine/render/cpu_features.h"

#include <SDL.h>

namespace engine {

void SettleSdlCpuFeatures() {
    // Any one of SDL's feature questions fills in the whole answer before it replies; once
    // filled in, asking again only reads it.
    (void)SDL_HasMMX();
}

}  // namespace engine
