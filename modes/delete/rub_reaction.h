#pragma once
/// A part of a Delete level that answers a rub that failed: grandpa's head winces when the brush
/// took skin instead of mustache, the letter shivers when the words went. Declared in the
/// level's data on the object that should move; after a stroke that rubbed something out and
/// did not solve the level, the Delete rules shake every one of the level's (and play the fail
/// sound once, reaction or not), so a judged rub is never met with silence.

#include "engine/core/component.h"

class RubReaction : public engine::Component {
  public:
    static constexpr const char* kTypeName = "RubReaction";

    /// How far the shake goes, in world units.
    float strength = 0.08f;
};
