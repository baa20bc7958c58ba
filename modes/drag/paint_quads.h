#pragma once
/// The geometry of the paint reveal: one square per brush, as a plain vertex, texture
/// coordinate and index list, so the layout can be built and checked without a renderer.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace paint {

struct Brush {
    engine::Vector2 position;  // the brush's local position
    float radius = 0.1f;       // half the side of its square
};

struct Quads {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
};

/// Brush i owns vertices 4i..4i+3 (lower-left, lower-right, upper-left, upper-right, with
/// texture coordinates (0,0), (1,0), (0,1), (1,1)) and indices 6i..6i+5, the triangles
/// (4i, 4i+1, 4i+2) and (4i+1, 4i+3, 4i+2). `out` is reused, so a per-frame rebuild does not
/// allocate once it has grown.
void BuildQuads(const std::vector<Brush>& brushes, Quads& out);

/// Alpha from which a texel of the reveal counts as wiped clean.
constexpr uint8_t kRevealedAlpha = 128;

/// The share of the whole reveal texture that the brushes have uncovered, read on an even
/// grid of `samples` x `samples` texel centres (at most one per texel), so that a check every
/// frame stays cheap whatever the texture's size. Reading the texture itself, not the brushes'
/// positions, means the count is always over the very surface the player sees being wiped.
/// An empty view or a non-positive `samples` gives 0.
float RevealedShare(const engine::PixelView& alpha, int samples);

}  // namespace paint
