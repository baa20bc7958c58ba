#pragma once
/// Sizes its label's font as a percentage of the screen height (`ratio`) and lays the label
/// out as a percentage of its parent (`rect`), every frame.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class UITextScale : public engine::Component {
  public:
    static constexpr const char* kTypeName = "UITextScale";

    float ratio = 10;
    engine::Rect rect{0, 0, 100, 100};

  private:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> rectTransform;

  public:
    void Start() override;
    void Update() override;

    /// (ratio / 100) x screen height, cut towards zero; never below 0.
    static int FontSizeFor(float ratio, int screenHeight);

  private:
    friend struct GameUiRegistration;
    void Layout();
};
