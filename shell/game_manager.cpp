/*
 * Brings the game shell up in two steps and forwards small requests to the engine and services.
 * Awake settles the level count that Start's test settings then read; Start goes on to sound,
 * screen shape, play clock and session count, with waiting milestones last. Scene loads, toasts
 * and event names pass straight through.
 */
#include "shell/game_manager.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/system_info.h"
#include "engine/prefs/player_prefs.h"
#include "services/analytics_service.h"
#include "shell/constant.h"
#include "shell/milestone_events.h"
#include "shell/progress.h"
#include "shell/service_hooks.h"

namespace {
constexpr int kFrameRate = 50;
}

void GameManager::Awake() {
    engine::Application::targetFrameRate = kFrameRate;
    engine::DontDestroyOnLoad(&gameObject());
    HandGameToServices();
    // Only the list's size counts here, not its level numbers: with the default 14 entries, a
    // maxLevel of 100 becomes 86.
    if (hint_Content_iOS && isIOS) maxLevel -= static_cast<int32_t>(listLevelHint_iOS.size());
}

void GameManager::Start() {
    ApplyTestSettings();
    SetupMusic();
    SetupSound();
    CheckScreen();
    StartPlayClock();
    CountSession();
    services::AnalyticsService::SetUserId(engine::SystemInfo::deviceUniqueIdentifier());
    DeliverMilestones();  // what an earlier run reached before its channels were ready
}

void GameManager::ApplyTestSettings() {
    // The default 0 leaves the player's progress alone.
    if (leveltest >= 1) Progress::PlayLevel(leveltest);
    if (buildTest) Progress::ReachLevel(maxLevel);
}

void GameManager::CountSession() {
    int sessions = engine::PlayerPrefs::GetInt(Constant::CPA_COUNT_SESSION, 0);
    // A missing key reads as 0, so the first run stores 1; the saturating add keeps a full counter
    // from wrapping negative.
    engine::PlayerPrefs::SetInt(Constant::CPA_COUNT_SESSION, engine::SaturatingAdd(sessions, 1));
}

void GameManager::LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
}

void GameManager::ShowMessage(const std::string& msg) {
    engine::Device::ShowToast(msg);
}

void GameManager::LogEventFirebase(const std::string& log) {
    services::FixedNameChannel::Log(log);
}
