/*
 * Recomputes a label's font size and anchors on each update, from the current screen height and
 * its own percentages; either part still works when the other component is absent.
 */
#include "ui/ui_text_scale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/percent_anchors.h"

int UITextScale::FontSizeFor(float ratio, int screenHeight) {
    const double size = static_cast<double>(ratio) / 100.0 * screenHeight;
    // A negative or absurd ratio in the data must not hand the text renderer a nonsense size.
    if (!(size > 0)) return 0;
    // Capped before the conversion, since a double beyond int's range has no defined result. Ratio
    // 25 at height 1001 gives 250.25, cut to 250.
    return static_cast<int>(std::min(std::trunc(size), 4096.0));
}

void UITextScale::Start() {
    text = GetComponent<engine::Text>();
    rectTransform = GetComponent<engine::RectTransform>();
    if (!text || !rectTransform)
        engine::Debug::LogWarning("UITextScale on " + gameObject().Path() +
                                  ": needs a Text and a RectTransform on its object");
    Layout();
}

void UITextScale::Update() {
    Layout();
}

void UITextScale::Layout() {
    if (text) text->fontSize = FontSizeFor(ratio, engine::Screen::height);
    if (rectTransform) percent_anchors::Apply(*rectTransform, rect);
}
