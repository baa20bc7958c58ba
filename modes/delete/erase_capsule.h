#pragma once
/// The pixel work of one brush step: clears, in a picture's working pixels, the capsule of
/// radius r around the segment between two pixels. This is the hottest loop of the game, so it
/// visits only the box around the segment grown by r and clipped to the picture, tests with
/// squared distances, walks memory row by row, and reports the smallest box it changed so
/// that only that box is written to the texture.

#include <cstdint>

#include "engine/render/texture.h"
#include "modes/delete/vector2_int.h"

namespace erase {

/// Visible enough to be rubbed out: alpha strictly above 0.05 (13 / 255 is the first 8-bit
/// value above it).
inline constexpr uint8_t kErasableAlpha = 13;
/// Counted as part of the picture: alpha strictly above 0.1 (26 / 255 is the first above it).
inline constexpr uint8_t kCountedAlpha = 26;

/// [x0, x1) x [y0, y1) in picture pixels, origin bottom-left; empty when x1 <= x0 or y1 <= y0.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr bool empty() const { return x1 <= x0 || y1 <= y0; }
    constexpr bool operator==(const PixelBox&) const = default;
    /// The smallest box holding both (an empty side is ignored).
    PixelBox Union(const PixelBox& o) const;
};

struct StepResult {
    /// Pixels that were visible (alpha above 0.05) and are now fully transparent.
    int cleared = 0;
    /// The smallest box holding every cleared pixel; empty when nothing changed.
    PixelBox changed;
};

/// The box a step from `from` to `to` with radius r visits: the two ends' box grown by r, each
/// side clamped to [0, w] and [0, h], upper bounds exclusive.
PixelBox VisitedBox(Vector2Int from, Vector2Int to, int r, int w, int h);

/// Clears every still-visible pixel of the visited box whose distance to the segment from
/// `from` to `to` is at most r. `pixels` holds w * h pixels, bottom row first.
StepResult EraseCapsule(engine::Color32* pixels, int w, int h, Vector2Int from, Vector2Int to,
                        int r);

/// Pixels whose alpha is strictly above 0.1.
int CountVisible(const engine::Color32* pixels, int count);

}  // namespace erase
