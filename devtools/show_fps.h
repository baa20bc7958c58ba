#pragma once
/// A frame-rate label for testers, refreshed twice a second.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

class ShowFps : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ShowFps";

    engine::Ref<engine::Text> textFPS;
    float seconds = 0.5f;  // refresh delay, scaled time

    void Start() override;

  private:
    engine::Routine Refresh();
};

/// "FPS: " and the rate of a frame that lasted `frameSeconds`, as the default text of a float.
std::string FpsText(float frameSeconds);
