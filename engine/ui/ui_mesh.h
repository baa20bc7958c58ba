#pragma once
/// What an interface element hands to the drawing pass: triangles in screen pixels and the
/// picture they sample.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_context.h"

namespace engine {

struct TextBlock;
class Material;

/// Screen pixels (origin top-left), colour, texture coordinate ((0, 0) the picture's
/// top-left).
using UiVertex = DrawVertex;

struct UiMesh {
    enum class Source { Solid, Sprite, Text };
    Source source = Source::Solid;
    std::string sprite;                     // content path, for Source::Sprite
    std::shared_ptr<const TextBlock> text;  // for Source::Text
    const Material* material = nullptr;     // for Source::Sprite: drawn through it when set
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // three per triangle

    bool empty() const { return indices.empty(); }
    /// Appends a convex polygon as a triangle fan around its first vertex.
    void AddFan(const std::vector<UiVertex>& polygon);
};

}  // namespace engine
