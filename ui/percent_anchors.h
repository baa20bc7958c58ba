#pragma once
/// Interface areas given in percent of the parent (x, y, width, height, y up from the
/// parent's bottom edge), turned into layout anchors.

#include "engine/core/math.h"

namespace engine {
class RectTransform;
}

namespace percent_anchors {

struct Anchors {
    engine::Vector2 min;
    engine::Vector2 max;
};

/// (x, y) / 100 to (x + width, y + height) / 100.
Anchors FromPercent(const engine::Rect& area);

/// The area with its height scaled by the screen's width-to-height ratio and lowered by a
/// quarter of the new height, so that an element keeps its shape across screen shapes.
engine::Rect RatioCorrected(const engine::Rect& area, float screenRatio);

void Apply(engine::RectTransform& layout, const engine::Rect& area);

}  // namespace percent_anchors
