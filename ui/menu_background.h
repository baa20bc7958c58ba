#pragma once
/// Where the menu's background goes on tall screens, so the picture's centre stays behind the
/// buttons: below a width-to-height ratio of 0.46 it shrinks to 0.9 and rises to y 2.15;
/// below 0.51 it only rises to y 3.3; wider screens keep the placement of the scene.

#include <optional>

#include "engine/core/math.h"

namespace menu_background {

struct Placement {
    std::optional<engine::Vector3> localScale;  // nothing: leave the scale
    std::optional<engine::Vector3> localPosition;
};

/// The placement for a screen of width x height pixels. A screen without a height keeps the
/// scene's placement.
Placement ForScreen(int width, int height);

}  // namespace menu_background
