#include "ui/login_7day.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "services/facebook_event_manager.h"
#include "services/social_service.h"
#include "shell/constant.h"
#include "shell/game_manager.h"

namespace {
constexpr double kSocialWaitSeconds = 10.0;
}

void UILogin7Day::Awake() {
    if (!instance) instance = this;
}

void UILogin7Day::Start() {
    SetCountLogin();
}

void UILogin7Day::SetCountLogin() {
    CheckClaimedLogin();
    countLogin = GetCountDayLogin();
    engine::PlayerPrefs::SetInt(Constant::LOGIN7DAY_CLAIMED, 1);
    engine::Debug::Log("count login :" + std::to_string(countLogin));
    if (countLogin == 3) SendOnce(Constant::FB_EVENT_DAY3);
    if (countLogin == 5) SendOnce(Constant::FB_EVENT_DAY5);
}

void UILogin7Day::SendOnce(const char* eventName) {
    if (engine::PlayerPrefs::GetInt(eventName, 0) != 0) return;
    // Made now, so that the social service starts initialising while the analytics channel
    // gets ready.
    FacebookEventManager::Instance();
    StartCoroutine(SendWhenReady(eventName));
}

engine::Routine UILogin7Day::SendWhenReady(const char* eventName) {
    // The analytics channel drops whatever it gets before it is ready, and the guard key
    // would then claim an event that never went out; so the key is set, and the event sent,
    // only once the channel can take it. A run that ends first leaves the key at 0.
    while (!GameManager::Instance()->firebaseIsReady) co_await engine::NextFrame();
    // The social service finishes initialising a frame or so after it is first asked; give
    // it a short while so the app event goes out with the analytics one.
    double giveUp = engine::Time::unscaledTime + kSocialWaitSeconds;
    while (!services::SocialService::IsInitialized() && engine::Time::unscaledTime < giveUp)
        co_await engine::NextFrame();
    if (engine::PlayerPrefs::GetInt(eventName, 0) != 0) co_return;
    engine::PlayerPrefs::SetInt(eventName, 1);
    GameManager::Instance()->LogEventFirebase(eventName);
    FacebookEventManager::Instance()->LogEventFacebook(eventName);
}
