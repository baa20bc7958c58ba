#pragma once
/// The fixed-name analytics channel: events that have a name and no parameters. The channel
/// owns its ready gate; the remote configuration raises it when its dependency check passes,
/// and until then every event is dropped. The game reaches the same gate as
/// GameManager::firebaseIsReady.

#include <string>

#include "services/ready_flag.h"

namespace services {

class FixedNameChannel {
  public:
    /// Sends `name` unchanged when the channel is ready; drops it otherwise.
    static void Log(const std::string& name);
    static ReadyFlag& Ready();
    /// A fresh run: the gate is closed again.
    static void ResetRun();
};

}  // namespace services
