#pragma once
/// The game's only contact with the ad network. Rewarded placements ("ra_...") run the
/// caller's continuation 0.3 s after an earned reward and never otherwise; forced placements
/// ("fa_...") show nothing and continue at once. Every rewarded outcome is reported, every
/// impression sends the ad-revenue event, and the first ten rewards of an install send the
/// early-player events. Lives on a scene object kept across scene loads; one at a time.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "services/ad_network.h"

class AdsManager : public engine::Component {
  public:
    using Action = std::function<void()>;

    static inline engine::Ref<AdsManager> instance;
    /// Seconds of scaled time between the reward and the continuation; set on the first frame.
    float waitRewarded = 0;
    /// The continuation and placement of the latest video actually shown.
    static inline Action actionRewarded;
    static inline std::optional<std::string> rewardAdsPosition;
    /// The ad network's application key; when the scene leaves it empty it comes from
    /// "ads_app_key" of content/settings.json.
    std::string adsID;

    /// What the reward counting reads from the game and where it counts a reward. The game
    /// hands it down (services know nothing of the game); left unset, every reward counts as
    /// session 1, day 0, and is kept nowhere.
    struct RewardCounting {
        std::function<int()> sessionNumber;
        std::function<int()> loginDay;
        std::function<void()> countReward;
    };
    static inline RewardCounting rewardCounting;

    static constexpr float kRewardDelaySeconds = 0.3f;
    /// String-table key of the toast shown when no video could be had ("视频未加载成功..").
    static constexpr const char* kNotLoadedToast = "toast.video_not_loaded";

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// Asks for a rewarded video; `actionDone` runs 0.3 s after the reward, if one is earned.
    void ShowRewardVideo(Action actionDone, const std::string& position);
    /// Passes through a forced placement: runs `actionDone` before returning.
    void ShowAdUnit(Action actionDone, const std::string& position, bool ignore_ads_interval);
    bool IsReadyReward();
    void ShowMessage(const std::string& msg);

    static void RegisterType(engine::TypeRegistry& registry);

  private:
    void SubscribeToNetwork();
    void OnRewarded();
    void OnShowFailed();
    void OnImpression(const std::optional<services::ImpressionData>& data);
    void ReportNotReady();
    void SendRewardCountEvents();
    engine::Routine RunRewardedAfterDelay();

    std::string positionText() const { return rewardAdsPosition.value_or(""); }
    void setPositionText(std::string text);
};
