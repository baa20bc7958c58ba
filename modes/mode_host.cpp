#include "modes/mode_host.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace {

/// Live hosts in the order they were made; the newest is the current one, so a scene that is
/// loaded while the old one is still being torn down takes over at once. Never destroyed: a
/// host still alive when the program ends (with the world's last objects) must find it.
std::vector<ModeHost*>& Hosts() {
    static auto* hosts = new std::vector<ModeHost*>;
    return *hosts;
}

}  // namespace

ModeHost::ModeHost() {
    Hosts().push_back(this);
}

ModeHost::~ModeHost() {
    auto& hosts = Hosts();
    hosts.erase(std::remove(hosts.begin(), hosts.end(), this), hosts.end());
}

ModeHost* ModeHost::Current() {
    return Hosts().empty() ? nullptr : Hosts().back();
}

LevelManager* ModeHost::LevelInPlay(const char* who) {
    ModeHost* host = Require(who);
    if (!host) return nullptr;
    LevelManager* level = host->levelInPlay();
    if (!level) engine::Debug::LogWarning(std::string(who) + ": no level is being played");
    return level;
}

ModeHost* ModeHost::Require(const char* who) {
    if (ModeHost* host = Current()) return host;
    static std::set<std::string> told;
    if (told.insert(who).second)
        engine::Debug::LogWarning(std::string(who) +
                                  ": no game scene is running; the mode does nothing");
    return nullptr;
}
