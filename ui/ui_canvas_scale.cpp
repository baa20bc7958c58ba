/*
 * Finds the element's RectTransform once, then recomputes its anchors from the percent rectangle
 * on each update.
 */
#include "ui/ui_canvas_scale.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "ui/percent_anchors.h"

void UICanvasScale::Start() {
    rectTransform = GetComponent<engine::RectTransform>();
    if (!rectTransform)
        engine::Debug::LogWarning("UICanvasScale on " + gameObject().Path() +
                                  ": no RectTransform to lay out");
    Layout();
}

void UICanvasScale::Update() {
    Layout();
}

void UICanvasScale::Layout() {
    if (!rectTransform) return;
    engine::Rect area = rect;
    // The cast avoids integer division: 1080 by 1920 must give 0.5625, not 0. The height check
    // rules out dividing by zero.
    if (screenRatioScale && engine::Screen::height > 0)
        area = percent_anchors::RatioCorrected(
            rect, static_cast<float>(engine::Screen::width) / engine::Screen::height);
    percent_anchors::Apply(*rectTransform, area);
}
