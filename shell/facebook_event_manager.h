#pragma once
/// The social channel: named app events for the social network's app-event service. Reached
/// as FacebookEventManager::Instance(); one is made (and kept across scene loads) when the
/// scenes hold none.

#include <string>

#include "engine/core/type_registry.h"
#include "shell/singleton.h"

class FacebookEventManager : public Singleton<FacebookEventManager> {
  public:
    static constexpr const char* kTypeName = "FacebookEventManager";

    /// Logs the app event `eventName` (no value, no parameters) once the SDK is initialised;
    /// before that the event is dropped.
    void LogEventFacebook(const std::string& eventName);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    static void RegisterType(engine::TypeRegistry& registry);
};
