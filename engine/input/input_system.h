#pragma once
/// Plugs input into the frame loop: at the start of each frame the events queued since the
/// previous frame become the frame's input.

#include "engine/core/engine.h"

namespace engine {

class InputSystem : public EngineSystem {
  public:
    void BeginFrame() override;
    /// A fresh world keeps no pointer or key state from before.
    void OnReset() override;
};

}  // namespace engine
