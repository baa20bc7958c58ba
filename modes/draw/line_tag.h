#pragma once
/// What the Draw mode's pieces find in a trigger contact.

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

class LevelManager;

namespace drawmode {

/// The tag of the drawn line's object.
inline constexpr const char* kLineTag = "line";

inline bool IsDrawnLine(const engine::Collider2D& other) {
    return other.gameObject().CompareTag(kLineTag);
}

/// The level controller of the level this object belongs to: the nearest one above it, else
/// the level being played. Null when there is none; nothing is made up for a stray contact.
LevelManager* LevelOf(const engine::Component& part);

}  // namespace drawmode
