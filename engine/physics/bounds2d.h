#pragma once
/// An axis-aligned box in world units: how far a collider reaches, right now.

#include "engine/core/math.h"

namespace engine {

struct Bounds2D {
    Vector2 min;
    Vector2 max;
    Vector2 center;
    Vector2 size;

    /// The box spanned by two corners (in any order).
    static Bounds2D FromMinMax(Vector2 a, Vector2 b);
    /// Half the size.
    Vector2 extents() const { return size * 0.5f; }
    /// Inclusive on every side.
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    /// The same box as a rectangle (lower-left corner plus size).
    Rect ToRect() const { return {min.x, min.y, size.x, size.y}; }
    /// The smallest box holding this one and `p`.
    Bounds2D Encapsulate(Vector2 p) const;
};

}  // namespace engine
