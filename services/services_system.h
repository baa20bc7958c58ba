#pragma once
/// The services' part of the frame loop: at the start of every frame it hands finished
/// asynchronous work to the game (MainThread) and moves the ad network's video on; when the
/// world is reset it waits for running jobs and starts the stand-ins' run afresh.

#include "engine/core/engine.h"

namespace services {

class ServicesSystem : public engine::EngineSystem {
  public:
    void BeginFrame() override;
    void OnReset() override;

    /// Adds the one system to the engine (again is harmless).
    static void Install();
};

}  // namespace services
