#include "services/facebook_event_manager.h"

#include "engine/core/log.h"
#include "services/social_service.h"

using services::SocialService;

void FacebookEventManager::Awake() {
    if (SocialService::IsInitialized()) {
        SocialService::ActivateApp();
        return;
    }
    SocialService::Init([] {
        if (SocialService::IsInitialized())
            SocialService::ActivateApp();
        else
            engine::Debug::Log("Failed to Initialize the Facebook SDK");
    });
}

void FacebookEventManager::OnApplicationPause(bool paused) {
    if (paused) return;
    if (SocialService::IsInitialized()) {
        SocialService::ActivateApp();
        return;
    }
    SocialService::Init([] { SocialService::ActivateApp(); });
}

void FacebookEventManager::LogEventFacebook(const std::string& eventName) {
    if (!SocialService::IsInitialized()) return;
    SocialService::LogAppEvent(eventName);
}

void FacebookEventManager::RegisterType(engine::TypeRegistry& registry) {
    registry.add<FacebookEventManager>("FacebookEventManager")
        .op("LogEventFacebook", &FacebookEventManager::LogEventFacebook);
}
