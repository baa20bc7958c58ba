#pragma once
/// Lays its element out as a percentage of the parent (`rect`), every frame, so it follows
/// screen rotation and resizing. With `screenRatioScale` the height is scaled by the screen's
/// width-to-height ratio (and the area lowered by a quarter of that height), which keeps a
/// square element square on any screen shape.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

class UICanvasScale : public engine::Component {
  public:
    static constexpr const char* kTypeName = "UICanvasScale";

    bool screenRatioScale = false;
    engine::Rect rect{0, 0, 100, 100};

  private:
    engine::Ref<engine::RectTransform> rectTransform;

  public:
    void Start() override;
    void Update() override;

  private:
    friend struct GameUiRegistration;
    void Layout();
};
