/*
 * Runs the login-day counter through a series of simulated app starts and checks the stored count
 * and the events it sends. Each start resets the engine but keeps the preferences and the journal
 * folder, so a count, a sent mark or a queued event left by one start is what the next one finds.
 * Results are read from the stored preferences and from the analytics and social journals, which
 * gather the events of every start in a test.
 */
#include <gtest/gtest.h>

#include "shell/game_manager.h"
#include "shell/login_7day.h"
#include "shell_test_support.h"

namespace {

using engine::PlayerPrefs;

class LoginCounterTest : public shelltest::ShellTest {
  protected:
    /// One start of the app on `now`: the shell (with the analytics channel ready or not) and
    /// the counter, run to the counter's first frame and a little beyond.
    UILogin7Day* StartOn(const char* now, bool channelReady = true) {
        // Restart comes first because it resets the engine that the objects below are made in. The
        // preferences survive it, which is how consecutive calls add up to day 2, day 3 and so on.
        Restart(now);
        // Set before any frame runs, so the counter's first frame already meets the channel in the
        // state the test asked for.
        shelltest::Make<GameManager>("GameManager")->firebaseIsReady = channelReady;
        UILogin7Day* counter = shelltest::Make<UILogin7Day>("UILogin7Day");
        RunFrames(3);
        return counter;
    }
    std::vector<std::string> SocialEvents() const {
        std::vector<std::string> names;
        // The social journal also holds lines of other types, such as init and activate, which
        // carry no event name and are skipped.
        for (const auto& e : Journal("social"))
            if (e["type"] == "event") names.push_back(e["name"]);
        return names;
    }
    static std::vector<std::string> Only(const std::vector<std::string>& names,
                                         const std::string& prefix) {
        std::vector<std::string> out;
        // rfind with position 0 can match only at the very start, so this is a prefix test and not
        // a search.
        for (const auto& n : names)
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        return out;
    }
};

TEST_F(LoginCounterTest, FirstStartCountsDayOneAndSendsNothing) {
    UILogin7Day* counter = StartOn("2026-12-01T09:00:00");
    EXPECT_EQ(counter->countLogin, 1);
    EXPECT_EQ(UILogin7Day::instance.get(), counter);
    EXPECT_EQ(PlayerPrefs::GetInt("login_7_claimed"), 1);
    EXPECT_TRUE(Logged("count login :1"));
    EXPECT_TRUE(Only(EventNames(), "FB_Event_Login").empty());
}

// Eight starts fall on six dates, with a second start on the 3rd and on the 5th. Those repeats
// must neither advance the count nor send the event again.
TEST_F(LoginCounterTest, DayThreeAndDayFiveAreReportedOnceEach) {
    const char* days[] = {"2026-12-01T09:00:00", "2026-12-02T09:00:00", "2026-12-03T09:00:00",
                          "2026-12-03T18:00:00", "2026-12-04T09:00:00", "2026-12-05T09:00:00",
                          "2026-12-05T21:00:00", "2026-12-06T09:00:00"};
    for (const char* day : days) StartOn(day);
    const std::vector<std::string> expected{"FB_Event_Login_Day_3", "FB_Event_Login_Day_5"};
    EXPECT_EQ(Only(EventNames(), "FB_Event_Login"), expected);
    EXPECT_EQ(SocialEvents(), expected);
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Login_Day_3"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Login_Day_5"), 1);
}

TEST_F(LoginCounterTest, ASentEventIsNeverSentAgainInALaterCycle) {
    // Seeds a count of 2 last played the day before, so the start below reaches day 3 with its
    // event already marked as sent.
    PlayerPrefs::SetString("last_day_play", "2026-11-30T09:00:00");
    PlayerPrefs::SetInt("count_login", 2);
    PlayerPrefs::SetInt("login_7_claimed", 1);
    PlayerPrefs::SetInt("FB_Event_Login_Day_3", 1);
    EXPECT_EQ(StartOn("2026-12-01T09:00:00")->countLogin, 3);
    EXPECT_TRUE(Only(EventNames(), "FB_Event_Login").empty());
}

TEST_F(LoginCounterTest, DayThreeWaitsForTheAnalyticsChannelInsteadOfBeingLost) {
    StartOn("2026-12-01T09:00:00");
    StartOn("2026-12-02T09:00:00");
    UILogin7Day* counter = StartOn("2026-12-03T09:00:00", /*channelReady=*/false);
    EXPECT_EQ(counter->countLogin, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Login_Day_3"), 1);  // set before it goes
    EXPECT_TRUE(Only(EventNames(), "FB_Event_Login").empty());  // the channel was not ready
    // The social channel does not wait for the analytics one.
    EXPECT_EQ(SocialEvents(), (std::vector<std::string>{"FB_Event_Login_Day_3"}));

    // Only the flag changes here, with no restart: the waiting event has to go out within the same
    // run, and the social one must not be repeated.
    GameManager::Instance()->firebaseIsReady = true;
    RunFrames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Login_Day_3"), 1);
    EXPECT_EQ(Only(EventNames(), "FB_Event_Login"),
              (std::vector<std::string>{"FB_Event_Login_Day_3"}));
    EXPECT_EQ(SocialEvents(), (std::vector<std::string>{"FB_Event_Login_Day_3"}));
}

TEST_F(LoginCounterTest, ARunThatEndsBeforeTheChannelIsReadyTriesAgainThatDay) {
    StartOn("2026-12-01T09:00:00");
    StartOn("2026-12-02T09:00:00");
    StartOn("2026-12-03T09:00:00", /*channelReady=*/false);
    // A later start on the same date: the count does not move, so the event can only come from
    // what the previous run left stored.
    StartOn("2026-12-03T12:00:00");
    EXPECT_EQ(Only(EventNames(), "FB_Event_Login"),
              (std::vector<std::string>{"FB_Event_Login_Day_3"}));
}

TEST_F(LoginCounterTest, TheFirstLiveCounterStaysTheInstance) {
    UILogin7Day* first = StartOn("2026-12-01T09:00:00");
    // Made without a restart, so both counters live in the same world and compete for the
    // instance.
    shelltest::Make<UILogin7Day>("Second");
    EXPECT_EQ(UILogin7Day::instance.get(), first);
}

}  // namespace
