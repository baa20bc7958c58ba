#pragma once
/// The device module's part of the frame loop: ages the toast at the end of every frame in
/// unscaled time, so a toast lasts its two seconds even while the game's time is stopped.

#include "engine/core/engine.h"

namespace engine {

class DeviceSystem : public EngineSystem {
  public:
    void EndFrame() override;
    /// A reset world shows no toast.
    void OnReset() override;
};

}  // namespace engine
