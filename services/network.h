#pragma once
/// Whether the device reports a network (--network, the "network" script step). The ad
/// network and the remote configuration consult it; nothing else does.

namespace services {

class Network {
  public:
    static void SetReachable(bool reachable);
    static bool IsReachable();
};

}  // namespace services
