/*
 * Forwards app events and resume notices to SocialChannel and keeps no event state of its own;
 * Awake activates the channel, and both logging overloads go straight to Send.
 */
#include "shell/facebook_event_manager.h"

#include <utility>

#include "engine/core/engine.h"
#include "services/social_channel.h"

using services::SocialChannel;

void FacebookEventManager::Awake() {
    // The boot scene's one is meant to see every resume of the run.
    engine::DontDestroyOnLoad(&gameObject());
    SocialChannel::Activate();
}

void FacebookEventManager::OnApplicationPause(bool paused) {
    // Going into the background is ignored; only the return reactivates.
    if (!paused) SocialChannel::Reactivate();
}

void FacebookEventManager::LogEventFacebook(const std::string& eventName) {
    SocialChannel::Send(eventName);
}

void FacebookEventManager::LogEventFacebook(const std::string& eventName,
                                            std::function<void()> onSent) {
    SocialChannel::Send(eventName, std::move(onSent));
}

void FacebookEventManager::RegisterType(engine::TypeRegistry& registry) {
    // The method is overloaded, so the cast selects the one-argument form; a bare member pointer
    // would be ambiguous here.
    registry.add<FacebookEventManager>("FacebookEventManager")
        .op("LogEventFacebook", static_cast<void (FacebookEventManager::*)(const std::string&)>(
                                    &FacebookEventManager::LogEventFacebook));
}
