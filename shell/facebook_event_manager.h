#pragma once
/// The social channel's component: it lives in the boot scene for the whole run, activates the
/// social network's app-event service at start and again on every resume, and passes the
/// game's app events to the channel, which holds an event sent before the service is ready
/// until it is. Reached as FacebookEventManager::Instance().

#include <functional>
#include <string>

#include "engine/core/type_registry.h"
#include "shell/singleton.h"

class FacebookEventManager : public Singleton<FacebookEventManager> {
  public:
    static constexpr const char* kTypeName = "FacebookEventManager";

    /// Logs the app event `eventName` (no value, no parameters); before the service is ready
    /// the event waits for it.
    void LogEventFacebook(const std::string& eventName);
    /// The same; `onSent` runs once the event has gone out.
    void LogEventFacebook(const std::string& eventName, std::function<void()> onSent);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    static void RegisterType(engine::TypeRegistry& registry);
};
