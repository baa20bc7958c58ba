#pragma once
/// The stroke that solved a Draw level, handed to whatever in the level is made from it. The
/// drawer hides its own line at release as always; a level that wants the player's line to
/// become the thing (a bridge, a rainbow, a string) carries components that take the stroke
/// here and draw or move along it. A level that carries none is untouched.

#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace drawmode {

/// A component that takes the winning stroke: world points in drawing order.
class WinningStrokeTaker {
  public:
    virtual ~WinningStrokeTaker() = default;
    virtual void TakeWinningStroke(const std::vector<engine::Vector2>& stroke) = 0;
};

/// Hands `stroke` to every taker under `level`, hidden ones too (the success pictures are
/// still hidden when the stroke wins). Returns how many took it.
int HandOverWinningStroke(engine::GameObject& level, const std::vector<engine::Vector2>& stroke);

}  // namespace drawmode
