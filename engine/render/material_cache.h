#pragma once
/// Pictures that shaders derive from a material's inputs, rebuilt only when an input changes.

#include <cstdint>
#include <memory>

#include "engine/render/material.h"

namespace engine {

struct Material::DerivedCache {
    /// The picture drawn in place of the main texture (composite or silhouette).
    std::shared_ptr<Texture2D> picture;
    const Texture* source = nullptr;  // main texture it was made from
    uint64_t sourceVersion = 0;
    const Texture* secondary = nullptr;  // the alpha texture, for composites
    uint64_t secondaryVersion = 0;
};

}  // namespace engine
