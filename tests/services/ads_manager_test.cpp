// Rewarded and forced placements through the ad network stand-in, frame by frame.

#include "services/ads_manager.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "services/ad_network.h"
#include "services/dependency_check.h"
#include "services/network.h"
#include "services/tracker_controller.h"
#include "services_test_support.h"
#include "shell/game_manager.h"

namespace services::test {
namespace {

using engine::PlayerPrefs;
using Names = std::vector<std::string>;

// Requests rewarded videos through AdsManager and checks whether the caller's continuation runs,
// what the ad network writes to the journal and which analytics events go out. A test boots the
// services for one frame, may change the network's mode or reachability, asks for a video under a
// placement name and lets simulated time pass. AdsManager keeps the continuation and the placement
// in static members, so the fixture clears both before each test. The helpers reduce the journal
// to ordered lists, which lets a test compare whole sequences and so notice extra entries too.
constexpr const char* kKey = "0a1b2c3d";

class AdsManagerTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AdsManager::actionRewarded = nullptr;
        AdsManager::rewardAdsPosition.reset();
    }

    /// The boot scene's services with both analytics channels ready, after one frame.
    AdsManager* Boot(bool ready = true, const std::string& key = kKey) {
        GameManager* shell = GameManager::Instance();
        auto* object = engine::World::Get().CreateGameObject("Services");
        tracker = object->AddComponent<TrackerController>();
        auto* ads = object->AddComponent<AdsManager>();
        // Must be set before the frame below, because that is when the network is initialised with
        // it.
        ads->adsID = key;
        RunFrames(1);
        // Written after the frame, so these values replace whatever the first frame left in the
        // two flags.
        shell->firebaseIsReady = ready;
        tracker->firebaseIsReady = ready;
        // The shell counted this start as session 1; tests pick their own.
        PlayerPrefs::SetInt("cpa_count_sesion", 1);
        PlayerPrefs::SetInt("count_login", 1);
        return ads;
    }

    /// Asks for a video whose continuation counts its runs and notes the time of the last.
    void Request(AdsManager* ads, const std::string& position) {
        ads->ShowRewardVideo(
            [this] {
                // A count, not a flag, so that a continuation run twice is noticed.
                ++continued;
                continuedAt = engine::Time::time;
            },
            position);
    }

    Names AdTypes() const {
        Names out;
        for (auto& l : Journal("ads")) out.push_back(l["type"]);
        return out;
    }
    std::vector<json> AdStatus() const {
        std::vector<json> out;
        for (auto& e : JournalOf("analytics", "event"))
            if (e["name"] == "ad_status") out.push_back(e);
        return out;
    }
    /// Event names after the last "ad_status".
    Names EventsAfterStatus() const {
        Names names = EventNames(), out;
        bool after = false;
        for (auto& n : names) {
            if (n == "ad_status") {
                after = true;
                // Each status starts the list again, so after two videos only the second one's
                // events remain. With no status at all the result is empty as well.
                out.clear();
                continue;
            }
            if (after) out.push_back(n);
        }
        return out;
    }

    TrackerController* tracker = nullptr;
    int continued = 0;
    // Stays at -1 until a continuation runs, as 0 would be a possible time.
    double continuedAt = -1;
};

TEST_F(AdsManagerTest, TheNetworkIsSetUpOnTheFirstFrameWithTheKey) {
    Boot();
    auto init = JournalOf("ads", "init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["app_key"], kKey);
    bool checked = false;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test. One
    // matching line is enough.
    for (auto& l : LogLines()) checked = checked || l.rfind("ad network integration: ", 0) == 0;
    EXPECT_TRUE(checked);
    EXPECT_TRUE(AdsManager::instance->IsReadyReward());
}

TEST_F(AdsManagerTest, WithoutAKeyOnTheComponentTheSettingIsUsed) {
    Boot(true, "");
    auto init = JournalOf("ads", "init");
    ASSERT_EQ(init.size(), 1u);
    // Differs from kKey, so this value can only have come from the setting.
    EXPECT_EQ(init[0]["app_key"], "5e1f7a93");
}

TEST_F(AdsManagerTest, AMalformedKeyMeansNoVideo) {
    AdsManager* ads = Boot(true, "not-a-key");
    // The key is judged when the network is set up: the manager is already not ready before a
    // video has been asked for.
    EXPECT_FALSE(ads->IsReadyReward());
    EXPECT_TRUE(
        LogHas("error: ad network: the application key 'not-a-key' is not 8 "
               "hexadecimal characters; no video will load"));
}

TEST_F(AdsManagerTest, AWatchedVideoContinuesAfterTheRewardAndReportsEverything) {
    AdsManager* ads = Boot();
    Request(ads, "ra_hint");
    EXPECT_EQ(AdsManager::rewardAdsPosition, "ra_hint");
    // The video itself takes about 5 s, so at this point the continuation must still be waiting.
    RunSeconds(5.0f);
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(RunUntil([&] { return continued > 0; }, 40));
    // Two more seconds would reveal a second run of the continuation.
    RunSeconds(2.0f);
    EXPECT_EQ(continued, 1);

    EXPECT_EQ(AdTypes(), (Names{"init", "show", "impression", "reward", "closed"}));
    const double rewardedAt = JournalOf("ads", "reward")[0]["t"];
    // The continuation follows the reward by 0.3 s. The lower bound allows for rounding error, and
    // the upper one leaves 0.05 s for the frame in which the delay runs out.
    EXPECT_GE(continuedAt, rewardedAt + 0.3 - 1e-6);
    EXPECT_LE(continuedAt, rewardedAt + 0.3 + 0.05);

    auto status = AdStatus();
    ASSERT_EQ(status.size(), 1u);
    // The parameters are compared as an ordered list, so their order counts as well as their
    // values.
    EXPECT_EQ(Params(status[0]),
              (std::vector<std::pair<std::string, std::string>>{{"action_name", "_ads_reward"},
                                                                {"status_Ad_position", "ra_hint"},
                                                                {"status_result", "_succeed"}}));
    // First session, first day, first reward.
    EXPECT_EQ(EventsAfterStatus(),
              (Names{"Event_CPA_Session_1_Rewarded_1", "Event_CPA_Session_2_Rewarded_1",
                     "Event_CPA_Day_0_Rewarded_1", "Event_CPA_Day_1_Rewarded_1",
                     "RewardedVideoAdRewardedEvent"}));
    EXPECT_EQ(PlayerPrefs::GetInt("CPA_COUNT_REWARDED", 0), 1);
}

TEST_F(AdsManagerTest, EveryImpressionSendsTheRevenueEventWithSixParameters) {
    ServicesPlatform::SetCheckPasses(false);  // so that the back-end's own check fails too
    AdsManager* ads = Boot(/*ready=*/false);
    Request(ads, "ra_hint");
    // Enough for the 5 s video and the 0.3 s wait before the continuation.
    RunSeconds(6.0f);
    // Neither channel is ready: only the ad-revenue event goes out.
    EXPECT_EQ(EventNames(), Names{"ad_impression"});
    auto e = JournalOf("analytics", "event")[0];
    EXPECT_EQ(Params(e), (std::vector<std::pair<std::string, std::string>>{
                             {"ad_platform", "ironSource"},
                             {"ad_source", "hunch_stand_in"},
                             {"ad_unit_name", "DefaultRewardedVideo"},
                             {"ad_format", "Rewarded Stand-in"},
                             {"currency", "USD"},
                             {"value", "0.0085"}}));
    // The journal keeps the revenue as a number, while the event above carries it as the text
    // "0.0085".
    EXPECT_EQ(JournalOf("ads", "impression")[0]["revenue"], 0.0085);
    // The continuation does not depend on the reports.
    EXPECT_EQ(continued, 1);
}

TEST_F(AdsManagerTest, NoVideoWithANetwork) {
    AdsManager* ads = Boot();
    AdNetwork::SetMode(AdsMode::Unavailable);
    Request(ads, "ra_hint");
    RunSeconds(1.0f);
    EXPECT_EQ(continued, 0);
    // The refused request leaves no continuation behind, so a later reward cannot set off this
    // one.
    EXPECT_FALSE(AdsManager::actionRewarded);
    // A placement is remembered once its video is shown, not when it is asked for. That is why the
    // status below has no status_Ad_position.
    EXPECT_FALSE(AdsManager::rewardAdsPosition);
    EXPECT_EQ(EventNames(), (Names{"RewardedVideoAdNotReady_InternetReady", "ad_status",
                                   "RewardedVideoAdNotReady"}));
    EXPECT_EQ(Params(AdStatus()[0]),
              (std::vector<std::pair<std::string, std::string>>{{"action_name", "_ads_reward"},
                                                                {"status_result", "_fail"},
                                                                {"status_internet", "_yes"}}));
    auto toast = JournalOf("device", "toast");
    ASSERT_EQ(toast.size(), 1u);
    EXPECT_EQ(toast[0]["text"], "The video did not load..");
    EXPECT_EQ(AdTypes(), Names{"init"});
}

TEST_F(AdsManagerTest, NoVideoToastInChinese) {
    engine::Strings::SetLanguage("zh");
    AdsManager* ads = Boot();
    AdNetwork::SetMode(AdsMode::Unavailable);
    Request(ads, "ra_hint");
    RunSeconds(1.0f);
    // Put back before the checks: a failing ASSERT leaves the test at once, and the tests after it
    // would run in Chinese.
    engine::Strings::SetLanguage("en");
    auto toast = JournalOf("device", "toast");
    ASSERT_EQ(toast.size(), 1u);
    EXPECT_EQ(toast[0]["text"], "视频未加载成功..");
}

TEST_F(AdsManagerTest, NoVideoWithoutANetwork) {
    AdsManager* ads = Boot();
    Network::SetReachable(false);
    Request(ads, "ra_hint");
    RunSeconds(1.0f);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(EventNames(), (Names{"RewardedVideoAdNotReady_InternetNotReady", "ad_status",
                                   "RewardedVideoAdNotReady"}));
    // The internet state is the last parameter, and it is what differs from the case with a
    // network; the toast appears in both.
    EXPECT_EQ(Params(AdStatus()[0]).back(),
              (std::pair<std::string, std::string>{"status_internet", "_no"}));
    EXPECT_EQ(JournalOf("device", "toast").size(), 1u);
}

// The first video is shown for ra_unlock_chapter. The later request for ra_hint is refused and
// does not replace the remembered placement, so its failure is reported under ra_unlock_chapter.
TEST_F(AdsManagerTest, NotReadyReportsThePlacementOfTheLastShownVideo) {
    AdsManager* ads = Boot();
    Request(ads, "ra_unlock_chapter");
    RunSeconds(6.0f);
    ASSERT_EQ(continued, 1);
    AdNetwork::SetMode(AdsMode::Unavailable);
    Request(ads, "ra_hint");
    RunFrames(2);
    auto status = AdStatus();
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(Params(status[1])[1],
              (std::pair<std::string, std::string>{"status_Ad_position", "ra_unlock_chapter"}));
    EXPECT_EQ(AdsManager::rewardAdsPosition, "ra_unlock_chapter");
    // Still the one run from the first video.
    EXPECT_EQ(continued, 1);
}

// Here the network accepts the request and fails at the show. The placement is therefore known and
// reported, and there is neither a toast nor an internet parameter, unlike when no video is
// available.
TEST_F(AdsManagerTest, AVideoThatFailsToShowReportsOnceAndNeverContinues) {
    AdsManager* ads = Boot();
    AdNetwork::SetMode(AdsMode::ShowFail);
    Request(ads, "ra_hint");
    // Outlasts a full video and the 0.3 s wait, so a continuation that was going to run would have
    // done so.
    RunSeconds(7.0f);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(AdTypes(), (Names{"init", "show", "show_failed"}));
    EXPECT_EQ(EventNames(), Names{"ad_status"});
    EXPECT_EQ(Params(AdStatus()[0]),
              (std::vector<std::pair<std::string, std::string>>{{"action_name", "_ads_reward"},
                                                                {"status_Ad_position", "ra_hint"},
                                                                {"status_result", "_fail"}}));
    EXPECT_TRUE(JournalOf("device", "toast").empty());
}

TEST_F(AdsManagerTest, AVideoClosedEarlyReportsNothingButItsImpression) {
    AdsManager* ads = Boot();
    AdNetwork::SetMode(AdsMode::CloseEarly);
    Request(ads, "ra_hint");
    RunSeconds(7.0f);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(AdTypes(), (Names{"init", "show", "impression", "closed"}));
    // An early close leaves the revenue null, and the event turns that into an empty value, not 0.
    EXPECT_TRUE(JournalOf("ads", "impression")[0]["revenue"].is_null());
    // The early close sends no ad_status, not even a failed one.
    EXPECT_EQ(EventNames(), Names{"ad_impression"});
    EXPECT_EQ(Params(JournalOf("analytics", "event")[0]).back(),
              (std::pair<std::string, std::string>{"value", ""}));
    EXPECT_EQ(PlayerPrefs::GetInt("CPA_COUNT_REWARDED", 0), 0);
}

TEST_F(AdsManagerTest, TheViewerClosingTheVideoGetsNoReward) {
    AdsManager* ads = Boot();
    Request(ads, "ra_hint");
    RunSeconds(2.0f);
    AdNetwork::CloseVideo();
    // Reaches 7 s after the request, past the 5 s at which an unbroken video would have given its
    // reward.
    RunSeconds(5.0f);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(AdTypes(), (Names{"init", "show", "impression", "closed"}));
}

TEST_F(AdsManagerTest, TheEleventhRewardSendsOnlyTheClosingEvent) {
    AdsManager* ads = Boot();
    // With 10 rewards stored, this one is number 11: the numbered session and day events stay
    // away, while the count still rises.
    PlayerPrefs::SetInt("CPA_COUNT_REWARDED", 10);
    Request(ads, "ra_hint");
    RunSeconds(6.0f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(EventsAfterStatus(), Names{"RewardedVideoAdRewardedEvent"});
    EXPECT_EQ(PlayerPrefs::GetInt("CPA_COUNT_REWARDED", 0), 11);
}

TEST_F(AdsManagerTest, ALaterSessionSendsOnlyTheDayEvents) {
    // Login count 1 sends the events for day 0 and day 1, 2 only the one for day 1, and 3 neither.
    // Session 3 sends no session event in any of these cases, and the closing event goes out each
    // time.
    const std::vector<std::pair<int, Names>> days = {
        {1,
         {"Event_CPA_Day_0_Rewarded_1", "Event_CPA_Day_1_Rewarded_1",
          "RewardedVideoAdRewardedEvent"}},
        {2, {"Event_CPA_Day_1_Rewarded_1", "RewardedVideoAdRewardedEvent"}},
        {3, {"RewardedVideoAdRewardedEvent"}},
    };
    for (const auto& [day, expected] : days) {
        // Each round needs a fresh engine, because a manager left from the round before would make
        // the new one remove itself. The reward count has to start again too, as the expected
        // names end in _1.
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        AdsManager* ads = Boot();
        PlayerPrefs::SetInt("cpa_count_sesion", 3);
        PlayerPrefs::SetInt("count_login", day);
        Request(ads, "ra_hint");
        RunSeconds(6.0f);
        EXPECT_EQ(EventsAfterStatus(), expected) << "day " << day;
    }
}

// The video is started on the network directly, so AdsManager holds no continuation. The network
// still journals the reward, but no status goes out and the reward count is not even created.
TEST_F(AdsManagerTest, ARewardWithNoRememberedContinuationIsIgnored) {
    Boot();
    AdNetwork::ShowRewardedVideo();  // not through a placement
    RunSeconds(6.0f);
    EXPECT_EQ(AdTypes(), (Names{"init", "show", "impression", "reward", "closed"}));
    EXPECT_EQ(EventNames(), Names{"ad_impression"});
    EXPECT_FALSE(PlayerPrefs::HasKey("CPA_COUNT_REWARDED"));
}

TEST_F(AdsManagerTest, TheVideoStandsStillWhileTheAppIsPaused) {
    AdsManager* ads = Boot();
    Request(ads, "ra_hint");
    RunSeconds(1.0f);
    engine::Engine::Get().SetPaused(true);
    // Twice the video's length, so a video that ran on during the pause would have given its
    // reward by now.
    RunSeconds(10.0f);
    EXPECT_TRUE(JournalOf("ads", "reward").empty());
    engine::Engine::Get().SetPaused(false);
    // Playing time is now 1 + 4.5 = 5.5 s, enough for the 5 s video and the 0.3 s wait; the paused
    // 10 s do not count.
    RunSeconds(4.5f);
    EXPECT_EQ(JournalOf("ads", "reward").size(), 1u);
    EXPECT_EQ(continued, 1);
}

TEST_F(AdsManagerTest, ForcedPlacementsContinueBeforeReturning) {
    AdsManager* ads = Boot();
    for (const char* position : {"fa_open_game", "fa_next_level", "", "ra_hint"})
        for (bool ignore : {false, true}) {
            // The callback holds a reference to this local, which works because ShowAdUnit runs it
            // before returning. It also makes the check below proof that nothing was put off to a
            // later frame.
            bool ran = false;
            ads->ShowAdUnit([&] { ran = true; }, position, ignore);
            EXPECT_TRUE(ran) << position << ignore;
        }
    // Across all eight calls no video was shown; the network's setup is the only entry.
    EXPECT_EQ(AdTypes(), Names{"init"});
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItself) {
    AdsManager* first = Boot();
    auto* other = engine::World::Get().CreateGameObject("More")->AddComponent<AdsManager>();
    // The raw pointer would dangle once the component removes itself, whereas this reference turns
    // false.
    engine::Ref<AdsManager> otherRef(other);
    RunFrames(2);
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(AdsManager::instance.get(), first);
    // The second manager is gone before it sets up the network again, so the first one's setup
    // stays the only one.
    EXPECT_EQ(JournalOf("ads", "init").size(), 1u);
}

}  // namespace
}  // namespace services::test
