// The social channel: activation at start and on resume, events that wait for the service
// instead of being lost, and milestones whose once-only mark is set only once they went out.

#include "shell/facebook_event_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "services/social_channel.h"
#include "shell/game_manager.h"
#include "shell/milestone_events.h"
#include "shell/progress.h"
#include "shell_test_support.h"

namespace {

using Names = std::vector<std::string>;

// Fixture that turns the social journal into a list of short names, so a test compares the whole
// order of calls and not just their presence.
class FacebookEventManagerTest : public shelltest::ShellTest {
  protected:
    // Events become "event " plus their name, while other entries keep their bare type, so init,
    // activate and events can be checked in one list.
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

TEST_F(FacebookEventManagerTest, AMilestoneIsMarkedOnlyOnceItsSocialEventHasGoneOut) {
    using Once = Progress::Once;
    // Pairs the stored once-only mark with the event that it guards.
    struct Case {
        Once mark;
        const char* name;
    };
    for (Case c : {Case{Once::HintEvent3, "FB_Event_Success_Reward_3"},
                   Case{Once::Level90Event, "FB_Event_Completed_Level_90_Day2"}}) {
        SCOPED_TRACE(c.name);
        Restart("2026-12-01T09:00:00");
        engine::PlayerPrefs::Use(nullptr);
        // With the analytics flag raised, the social service is what still holds the mark back.
        shelltest::Make<GameManager>("GameManager")->firebaseIsReady = true;
        const size_t before = SocialCalls().size();  // the journal spans the cases
        SendMilestoneOnce(c.mark, c.name);
        SendMilestoneOnce(c.mark, c.name);  // asked again while waiting: nothing more
        // The mark must stay unset while the event waits. Setting it at the request would lose the
        // milestone if the app ended now.
        EXPECT_FALSE(Progress::Done(c.mark));
        RunFrames(1);
        EXPECT_TRUE(Progress::Done(c.mark));
        const Names calls = SocialCalls();
        // Skipping the first `before` entries leaves this case's calls: one init, one activation
        // and one event, although the milestone was asked for twice.
        EXPECT_EQ(Names(calls.begin() + before, calls.end()),
                  (Names{"init", "activate", std::string("event ") + c.name}));
        SendMilestoneOnce(c.mark, c.name);  // marked: never again
        RunFrames(1);
        // The three calls are init, activate and the event; a fourth would mean that the mark was
        // ignored.
        EXPECT_EQ(SocialCalls().size(), before + 3);
    }
}

TEST_F(FacebookEventManagerTest, ARunThatEndsBeforeTheServiceIsReadyLeavesTheMilestoneToTheNext) {
    shelltest::Make<GameManager>("GameManager")->firebaseIsReady = true;
    // This only queues the event. The mark is not written yet, so the next run can ask again.
    SendMilestoneOnce(Progress::Once::HintEvent5, "FB_Event_Success_Reward_5");
    Restart("2026-12-01T10:00:00");  // the app is killed before the service answered
    EXPECT_FALSE(Progress::Done(Progress::Once::HintEvent5));
    // Two frames give a late answer the chance to appear. It would show as an activate or an event
    // after the init, which stays in the journal from the first run.
    RunFrames(2);
    EXPECT_EQ(SocialCalls(), (Names{"init"}));  // the old run's answer does not leak in
}

}  // namespace
