#include "services/network.h"

#include <atomic>

namespace services {
namespace {
std::atomic<bool> g_reachable{true};  // read by worker jobs too
}

void Network::SetReachable(bool reachable) {
    g_reachable.store(reachable);
}
bool Network::IsReachable() {
    return g_reachable.load();
}

}  // namespace services
