/*
 * Turns rectangles in percent of a parent into anchor fractions, so 25 becomes 0.25, and writes
 * them to a layout.
 */
#include "ui/percent_anchors.h"

#include "engine/ui/rect_transform.h"

namespace percent_anchors {

Anchors FromPercent(const engine::Rect& area) {
    return {{area.x / 100.0f, area.y / 100.0f},
            {(area.x + area.width) / 100.0f, (area.y + area.height) / 100.0f}};
}

engine::Rect RatioCorrected(const engine::Rect& area, float screenRatio) {
    engine::Rect r = area;
    r.height = area.height * screenRatio;
    // Uses the already scaled height: 20 at ratio 0.5 becomes 10, so y drops by 2.5.
    r.y = area.y - 0.25f * r.height;
    return r;
}

void Apply(engine::RectTransform& layout, const engine::Rect& area) {
    const Anchors a = FromPercent(area);
    layout.anchorMin = a.min;
    layout.anchorMax = a.max;
}

}  // namespace percent_anchors
