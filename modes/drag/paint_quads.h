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

/// RevealedShare kept up to date from what changed: the grid's samples are read once, and after
/// that only those inside the pixels a drawing touched. Fed with every change of the texture
/// (its version and the rectangle that changed, top row 0), it gives what RevealedShare would;
/// a change it was not shown (the version moved by more than one), another size or another
/// grid makes it read every sample again.
class RevealCounter {
  public:
    float Update(const engine::PixelView& alpha, int samples, uint64_t version, int changedX0,
                 int changedY0, int changedX1, int changedY1);

  private:
    void Recount(const engine::PixelView& alpha, int columnFrom, int columnTo, int rowFrom,
                 int rowTo);
    int columns_ = 0, rows_ = 0, width_ = 0, height_ = 0;
    uint64_t version_ = 0;
    bool counted_ = false;
    std::vector<int> x_, y_;         // each sample column's texel x, each row's texel y
    std::vector<uint8_t> revealed_;  // one a sample, row by row
    int count_ = 0;
};

}  // namespace paint
