#pragma once
/// Plugs the interface into the frame loop: at the start of each frame, after input is read,
/// presses, releases and typing go to the controls (so click handlers run before Update).

#include "engine/core/engine.h"

namespace engine {

class UiSystem : public EngineSystem {
  public:
    void BeginFrame() override;
    /// Forgets the press, the focus and the pointer state; cached text pictures stay.
    void OnReset() override;
};

}  // namespace engine
