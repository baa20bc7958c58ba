/*
 * Connects the game to AdNetwork and reports what comes of it. Start subscribes to the network's
 * events; ShowRewardVideo stores the continuation and the placement in static fields, which the
 * later callbacks read. A reward starts a coroutine that runs the continuation after a delay,
 * while the tracker report, the game's own counting and the fixed-name events do not wait for it.
 * If no video is available, a toast and failure reports take the place of the show.
 */
#include "services/ads_manager.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/prefs/player_prefs.h"
#include "services/ad_revenue_text.h"
#include "services/analytics_service.h"
#include "services/app_settings.h"
#include "services/fixed_name_channel.h"
#include "services/network.h"
#include "services/reward_count_events.h"
#include "services/tracker.h"

using services::AdNetwork;
using Status = Feature_AD_STATUS;

namespace {

constexpr const char* kRewardedCountKey = "CPA_COUNT_REWARDED";

void LogFixedEvent(const std::string& name) {
    services::FixedNameChannel::Log(name);
}

Feature_AD_STATUS RewardStatus(Status::STATUS_RESULT result,
                               Status::STATUS_INTERNET internet = Status::STATUS_INTERNET::NONE) {
    Feature_AD_STATUS status;
    status.action_name = Status::ACTION_NAME::_ads_reward;
    status.status_Ad_position = AdsManager::rewardAdsPosition;
    status.status_result = result;
    status.status_internet = internet;
    return status;
}

int Counted(const std::function<int()>& read, int unset) {
    // Calling an empty std::function would throw, so an unset reader yields the fallback instead.
    return read ? read() : unset;
}

}  // namespace

void AdsManager::Awake() {
    // A second manager removes itself while the first is alive. If the first is already being
    // destroyed, the newcomer takes over as the instance.
    if (AdsManager* live = instance.get(); live && live != this && !live->IsDestroying()) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void AdsManager::Start() {
    // A duplicate that Awake marked for destruction could still get here; without this check it
    // would initialise the network and subscribe a second time.
    if (instance.get() != this) return;
    // Replaces any value the registered field was given before the first frame.
    waitRewarded = kRewardDelaySeconds;
    // A key set in the scene wins over the settings file. If the setting cannot be read either,
    // Init receives an empty key.
    if (adsID.empty()) adsID = services::AppSettingString(services::kAdsAppKeySetting).value_or("");
    AdNetwork::Init(adsID, {services::AdUnit::RewardedVideo, services::AdUnit::Interstitial,
                            services::AdUnit::Banner});
    AdNetwork::ShouldTrackNetworkState(true);
    AdNetwork::ValidateIntegration();
    SubscribeToNetwork();
}

void AdsManager::OnApplicationPause(bool paused) {
    AdNetwork::OnApplicationPause(paused);
}

void AdsManager::SubscribeToNetwork() {
    // The callbacks hold a Ref instead of a bare this, so an event that arrives after the manager
    // is gone finds null and does nothing.
    engine::Ref<AdsManager> self(this);
    services::AdNetworkEvents events;
    events.onRewarded = [self](const std::string&) {
        if (AdsManager* ads = self.get()) ads->OnRewarded();
    };
    events.onShowFailed = [self](const std::string&) {
        if (AdsManager* ads = self.get()) ads->OnShowFailed();
    };
    events.onImpression = [self](const std::optional<services::ImpressionData>& data) {
        if (AdsManager* ads = self.get()) ads->OnImpression(data);
    };
    AdNetwork::Subscribe(std::move(events));
}

void AdsManager::ShowRewardVideo(Action actionDone, const std::string& position) {
    if (AdNetwork::IsRewardedVideoAvailable()) {
        // Both fields are set before the show call because the reward and failure callbacks read
        // them.
        actionRewarded = std::move(actionDone);
        rewardAdsPosition = position;
        AdNetwork::ShowRewardedVideo();
        return;
    }
    ReportNotReady();
}

void AdsManager::ReportNotReady() {
    ShowMessage(engine::Strings::Get(kNotLoadedToast));
    // Read once, so the fixed-name event and the tracker record below agree about the connection.
    const bool online = services::Network::IsReachable();
    LogFixedEvent(online ? "RewardedVideoAdNotReady_InternetReady"
                         : "RewardedVideoAdNotReady_InternetNotReady");
    Tracker::LogEvent(
        RewardStatus(Status::STATUS_RESULT::_fail,
                     online ? Status::STATUS_INTERNET::_yes : Status::STATUS_INTERNET::_no));
    LogFixedEvent("RewardedVideoAdNotReady");
}

void AdsManager::ShowAdUnit(Action actionDone, const std::string&, bool) {
    if (actionDone) actionDone();
}

bool AdsManager::IsReadyReward() {
    return AdNetwork::IsRewardedVideoAvailable();
}

void AdsManager::ShowMessage(const std::string& msg) {
    engine::Device::ShowToast(msg);
}

void AdsManager::OnRewarded() {
    if (!actionRewarded) return;
    // Only the continuation waits for the delay; the report and the counting below go ahead
    // without it.
    StartCoroutine(RunRewardedAfterDelay());
    Tracker::LogEvent(RewardStatus(Status::STATUS_RESULT::_succeed));
    if (rewardCounting.countReward) rewardCounting.countReward();
    SendRewardCountEvents();
}

engine::Routine AdsManager::RunRewardedAfterDelay() {
    co_await engine::WaitForSeconds(waitRewarded);
    // A copy: the continuation may ask for the next video, which replaces actionRewarded.
    Action action = actionRewarded;
    // The action is empty if the static field was cleared during the wait, and calling an empty
    // std::function would throw.
    if (action) action();
}

void AdsManager::SendRewardCountEvents() {
    // Read before the increment, because the event names are built from the number of earlier
    // rewards: the first reward of an install passes 0 and stores 1.
    const int earlier = engine::PlayerPrefs::GetInt(kRewardedCountKey, 0);
    const int session = Counted(rewardCounting.sessionNumber, 1);
    const int day = Counted(rewardCounting.loginDay, 0);
    // A stored count at the top of the range stays there rather than wrapping negative.
    if (earlier < std::numeric_limits<int>::max())
        engine::PlayerPrefs::SetInt(kRewardedCountKey, earlier + 1);
    for (const std::string& name : services::RewardCountEventNames(earlier, session, day))
        LogFixedEvent(name);
    // Sent for each counted reward, whatever names the loop above produced.
    LogFixedEvent("RewardedVideoAdRewardedEvent");
}

// Only reports the failure: the stored continuation is not run, so the player gets nothing for a
// video that did not show.
void AdsManager::OnShowFailed() {
    Tracker::LogEvent(RewardStatus(Status::STATUS_RESULT::_fail));
}

void AdsManager::OnImpression(const std::optional<services::ImpressionData>& data) {
    // An impression without data sends no event. One that has data but no revenue figure is still
    // sent, with an empty value.
    if (!data) return;
    // Straight to the service: ad revenue is counted even before the ready flags are up.
    services::AnalyticsService::LogEvent(
        "ad_impression", {{"ad_platform", "ironSource"},
                          {"ad_source", data->adNetwork},
                          {"ad_unit_name", data->placement},
                          {"ad_format", data->instanceName},
                          {"currency", "USD"},
                          {"value", data->revenue ? services::RevenueText(*data->revenue) : ""}});
}

// The counterpart of positionText, which turns an unset placement into empty text. Turning empty
// text back into unset lets the property be saved and loaded without inventing a placement.
void AdsManager::setPositionText(std::string text) {
    if (text.empty())
        rewardAdsPosition.reset();
    else
        rewardAdsPosition = std::move(text);
}

// The placement is a static optional, so it is exposed as a string through a getter and setter;
// setting it on one manager sets it for the whole class.
void AdsManager::RegisterType(engine::TypeRegistry& registry) {
    registry.add<AdsManager>("AdsManager")
        .field("waitRewarded", &AdsManager::waitRewarded)
        .field("adsID", &AdsManager::adsID)
        .property<std::string>("rewardAdsPosition", &AdsManager::positionText,
                               &AdsManager::setPositionText)
        .op("ShowMessage", &AdsManager::ShowMessage);
}
