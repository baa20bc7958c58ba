/*
 * Builds boxes from unordered corners; Encapsulate also goes through FromMinMax, so center and
 * size are recomputed and keep matching min and max.
 */
#include "engine/physics/bounds2d.h"

#include <algorithm>

namespace engine {

Bounds2D Bounds2D::FromMinMax(Vector2 a, Vector2 b) {
    Vector2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    Vector2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {lo, hi, (lo + hi) * 0.5f, hi - lo};
}

Bounds2D Bounds2D::Encapsulate(Vector2 p) const {
    return FromMinMax({std::min(min.x, p.x), std::min(min.y, p.y)},
                      {std::max(max.x, p.x), std::max(max.y, p.y)});
}

}  // namespace engine
