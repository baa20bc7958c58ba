#pragma once
/// The part of the world where the glasses and dragged items may go: between the title band
/// at the top and the button band at the bottom.

#include <algorithm>

#include "engine/core/math.h"

namespace playarea {

inline constexpr float kMinX = -6.0f;
inline constexpr float kMaxX = 6.0f;
inline constexpr float kMinY = -5.5f;
inline constexpr float kMaxY = 9.6f;

inline engine::Vector2 Clamp(engine::Vector2 p) {
    return {std::clamp(p.x, kMinX, kMaxX), std::clamp(p.y, kMinY, kMaxY)};
}

}  // namespace playarea
