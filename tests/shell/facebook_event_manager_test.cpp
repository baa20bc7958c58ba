// The social channel: activation at start and on resume, events that wait for the service
// instead of being lost, and milestones that reach each channel once, across runs.

#include "shell/facebook_event_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "services/social_channel.h"
#include "shell/game_manager.h"
#include "shell/milestone_events.h"
#include "shell/progress.h"
#include "shell_test_support.h"

namespace {

using Names = std::vector<std::string>;

class FacebookEventManagerTest : public shelltest::ShellTest {
  protected:
    long AnalyticsCount(const std::string& name) const {
        const Names names = EventNames();
        return std::count(names.begin(), names.end(), name);
    }
    long SocialCount(const std::string& name) const {
        const Names calls = SocialCalls();
        return std::count(calls.begin(), calls.end(), "event " + name);
    }
    Names SocialCalls() const {
        Names out;
        for (const auto& l : Journal("social"))
            out.push_back(l["type"] == "event" ? "event " + l["name"].get<std::string>()
                                               : l["type"].get<std::string>());
        return out;
    }
};

TEST_F(FacebookEventManagerTest, TheBootSceneActivatesTheServiceAtStartAndOnEveryResume) {
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("Boot"));
    FacebookEventManager* social = FacebookEventManager::Instance();
    EXPECT_EQ(social->gameObject().name(), "FacebookEventManager");  // found, not made
    // The service answers during a frame, so the activation shows up only after one has run.
    RunFrames(1);
    EXPECT_EQ(SocialCalls(), (Names{"init", "activate"}));
    // Going into the pause adds nothing; the second activation belongs to the resume.
    engine::Engine::Get().SetPaused(true);
    EXPECT_EQ(SocialCalls(), (Names{"init", "activate"}));
    engine::Engine::Get().SetPaused(false);
    EXPECT_EQ(SocialCalls(), (Names{"init", "activate", "activate"}));
    // Still there, and still the one, in the game scene.
    engine::Engine::Get().LoadSceneImmediately("GamePlay");
    EXPECT_EQ(FacebookEventManager::Instance(), social);
}

TEST_F(FacebookEventManagerTest, EventsSentBeforeTheServiceIsReadyWaitAndGoOutInOrder) {
    FacebookEventManager* social = FacebookEventManager::Instance();
    int sent = 0;
    // Instance() makes the manager here and init is requested, but no answer has come, so the
    // events queue. The callbacks add 1 and 10 to show which of them ran.
    social->LogEventFacebook("FB_Event_Login_Day_3", [&] { ++sent; });
    social->LogEventFacebook("FB_Event_Success_Reward_3");
    social->LogEventFacebook("FB_Event_Login_Day_3", [&] { sent += 10; });  // already waiting
    EXPECT_EQ(SocialCalls(), (Names{"init"}));
    EXPECT_EQ(sent, 0);
    RunFrames(1);
    EXPECT_EQ(SocialCalls(), (Names{"init", "activate", "event FB_Event_Login_Day_3",
                                    "event FB_Event_Success_Reward_3"}));
    // The repeated name was dropped together with its callback: 1, where running both would give
    // 11.
    EXPECT_EQ(sent, 1);
    // Once the service is ready, the event and its callback both happen inside the call, with no
    // frame needed.
    social->LogEventFacebook("FB_Event_Login_Day_5", [&] { ++sent; });  // ready: at once
    EXPECT_EQ(SocialCalls().back(), "event FB_Event_Login_Day_5");
    EXPECT_EQ(sent, 2);
}

TEST_F(FacebookEventManagerTest, AnEventWithNoManagerAroundStartsTheServiceItself) {
    // The channel starts the service and activates it by itself, then sends what was waiting, in
    // that order.
    services::SocialChannel::Send("FB_Event_Login_Day_5");
    RunFrames(1);
    EXPECT_EQ(SocialCalls(), (Names{"init", "activate", "event FB_Event_Login_Day_5"}));
}

TEST_F(FacebookEventManagerTest, ASecondManagerFindsTheServiceInitialisedAndActivatesAtOnce) {
    FacebookEventManager::Instance();
    RunFrames(1);
    // The service is already initialised, so there is no second init, and the activation is there
    // without running a frame.
    engine::World::Get().CreateGameObject("Other")->AddComponent<FacebookEventManager>();
    EXPECT_EQ(SocialCalls(), (Names{"init", "activate", "activate"}));
}

TEST_F(FacebookEventManagerTest, AMilestoneIsMarkedBeforeItGoesAndReachesEachChannelOnce) {
    using Once = Progress::Once;
    struct Case {
        Once mark;
        const char* name;
    };
    for (Case c : {Case{Once::HintEvent3, "FB_Event_Success_Reward_3"},
                   Case{Once::Level90Event, "FB_Event_Completed_Level_90_Day2"}}) {
        SCOPED_TRACE(c.name);
        Restart("2026-12-01T09:00:00");
        engine::PlayerPrefs::Use(nullptr);
        shelltest::Make<GameManager>("GameManager")->firebaseIsReady = true;
        const size_t before = SocialCalls().size();  // the journal spans the cases
        SendMilestoneOnce(c.mark, c.name);
        EXPECT_TRUE(Progress::Done(c.mark));
        SendMilestoneOnce(c.mark, c.name);  // asked again while the social event waits
        RunFrames(1);
        const Names calls = SocialCalls();
        EXPECT_EQ(Names(calls.begin() + before, calls.end()),
                  (Names{"init", "activate", std::string("event ") + c.name}));
        EXPECT_EQ(AnalyticsCount(c.name), 1);
        SendMilestoneOnce(c.mark, c.name);  // marked: never again
        RunFrames(1);
        EXPECT_EQ(SocialCalls().size(), before + 3);
        EXPECT_EQ(AnalyticsCount(c.name), 1);
    }
}

// A run may end (killed, or closed) at any point of a milestone's way out, with either channel
// not ready yet: the analytics gate opens only when the services check passes, the social
// service only once it has initialised. Whatever the point, the runs after it send the
// milestone once on each channel, and a run that sends nothing loses nothing.
TEST_F(FacebookEventManagerTest, AMilestoneReachesEachChannelOnceWhereverTheRunsEnd) {
    struct Run {
        bool analyticsReady;
        int frames;  // the social service is ready one frame after it is asked
    };
    struct Case {
        const char* what;
        std::vector<Run> runs;  // the milestone is reached in the first
    };
    const Case cases[] = {
        {"ended before either channel was ready", {{false, 0}, {true, 2}}},
        {"the services check failed, then passed", {{false, 3}, {true, 2}}},
        {"the services check failed in every run but the last",
         {{false, 3}, {false, 3}, {false, 0}, {true, 2}}},
        {"ended after the analytics event, before the social one", {{true, 0}, {true, 2}}},
        {"ended before the services, then had no frame", {{false, 0}, {true, 0}, {true, 2}}},
        {"both ready at once", {{true, 2}, {true, 2}}},
    };
    const std::string name = "FB_Event_Success_Reward_5";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::Use(nullptr);
        const long analyticsBefore = AnalyticsCount(name);
        const long socialBefore = SocialCount(name);
        bool first = true;
        for (const Run& run : c.runs) {
            Restart("2026-12-01T10:00:00");
            shelltest::Make<GameManager>("GameManager")->firebaseIsReady = run.analyticsReady;
            if (first) SendMilestoneOnce(Progress::Once::HintEvent5, name);
            first = false;
            EXPECT_TRUE(Progress::Done(Progress::Once::HintEvent5));
            RunFrames(run.frames);
        }
        EXPECT_EQ(AnalyticsCount(name) - analyticsBefore, 1);
        EXPECT_EQ(SocialCount(name) - socialBefore, 1);
        EXPECT_TRUE(Progress::MilestonesWaiting(Progress::Channel::Analytics).empty());
        EXPECT_TRUE(Progress::MilestonesWaiting(Progress::Channel::Social).empty());
    }
}

}  // namespace
