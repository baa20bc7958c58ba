/*
 * Tests the static day counting behind the login counter, without its component or events.
 * CheckClaimedLogin compares the stored last day with the current one; on a new day after a
 * claimed start it moves the count on, stores the new day and clears the claim. GetCountDayLogin
 * then reads the count. All of this state lives in PlayerPrefs, so a test can set up a history by
 * writing last_day_play, count_login and login_7_claimed.
 */
#include <gtest/gtest.h>

#include "shell/login_7day.h"
#include "shell_test_support.h"

namespace {

using engine::PlayerPrefs;

class LoginDaysTest : public shelltest::ShellTest {
  protected:
    /// What one start of the app does to the stored counter (the counter's first frame
    /// without its events): returns the count of that start.
    int StartOn(const char* now) {
        Restart(now);
        // Has to come after the restart, which sets the clock, and before the claim is set again,
        // because it may clear it.
        UILogin7Day::CheckClaimedLogin();
        // Stands in for the counter's first frame. Left out, the next new day would find an
        // unclaimed start and the count would stand still.
        PlayerPrefs::SetInt("login_7_claimed", 1);
        return UILogin7Day::GetCountDayLogin();
    }
};

// One start and the count expected after it.
struct Step {
    const char* now;
    int count;
};

// The steps share one store, so each count builds on the starts before it.
struct Journey {
    const char* name;
    std::vector<Step> steps;
};

class LoginJourney : public LoginDaysTest, public ::testing::WithParamInterface<Journey> {};

TEST_P(LoginJourney, CountsDaysPlayed) {
    for (const Step& s : GetParam().steps) EXPECT_EQ(StartOn(s.now), s.count) << s.now;
}

// Counting goes by date and not by hours: 09:00 to 00:01 is about 15 hours but still gives 2. Gaps
// are not made up, so a start eight days later also gives 2.
INSTANTIATE_TEST_SUITE_P(
    Journeys, LoginJourney,
    ::testing::Values(
        Journey{"FirstDay", {{"2026-12-01T09:00:00", 1}}},
        Journey{"SameDayTwice", {{"2026-12-01T09:00:00", 1}, {"2026-12-01T23:59:00", 1}}},
        Journey{"NextDay", {{"2026-12-01T09:00:00", 1}, {"2026-12-02T00:01:00", 2}}},
        Journey{
            "DaysWithoutStartAreNotCounted",
            {{"2026-12-01T09:00:00", 1}, {"2026-12-09T09:00:00", 2}, {"2026-12-20T09:00:00", 3}}},
        // Only the day of the month tells days apart: a month later on the same date is
        // "the same day"; the day after is a new one.
        Journey{
            "SameDateNextMonth",
            {{"2026-02-03T10:00:00", 1}, {"2026-03-03T10:00:00", 1}, {"2026-03-04T10:00:00", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginDaysTest, FourteenIsFollowedByEight) {
    int count = 0;
    // Day 14 gives 14, day 15 goes back to 8 and day 16 gives 9. The count does not return to 1.
    for (int day = 1; day <= 16; ++day) {
        char now[32];
        // %02d keeps the day at two digits, as the date format needs. The text is 19 characters
        // long, so it fits the buffer with its end mark.
        std::snprintf(now, sizeof now, "2026-12-%02dT09:00:00", day);
        count = StartOn(now);
        if (day == 14) {
            EXPECT_EQ(count, 14);
        }
    }
    EXPECT_EQ(count, 9);  // 14, then 8, 9
}

TEST_F(LoginDaysTest, StoredFourteenBecomesEightOnANewDay) {
    PlayerPrefs::SetString("last_day_play", "2026-11-30T09:00:00");
    PlayerPrefs::SetInt("count_login", 14);
    PlayerPrefs::SetInt("login_7_claimed", 1);
    // False means that today is not claimed yet. The same call has already moved 14 on to 8,
    // stored today's date and cleared the claim.
    EXPECT_FALSE(UILogin7Day::CheckClaimedLogin());
    EXPECT_EQ(UILogin7Day::GetCountDayLogin(), 8);
    EXPECT_EQ(PlayerPrefs::GetString("last_day_play"), "2026-12-01T09:00:00");
    EXPECT_EQ(PlayerPrefs::GetInt("login_7_claimed"), 0);
}

TEST_F(LoginDaysTest, AnUnclaimedStartChangesNothing) {
    PlayerPrefs::SetString("last_day_play", "2026-11-30T09:00:00");
    PlayerPrefs::SetInt("count_login", 4);
    // Without a claim, even a new day leaves the count and the stored date as they were.
    PlayerPrefs::SetInt("login_7_claimed", 0);
    EXPECT_FALSE(UILogin7Day::CheckClaimedLogin());
    EXPECT_EQ(UILogin7Day::GetCountDayLogin(), 4);
    EXPECT_EQ(PlayerPrefs::GetString("last_day_play"), "2026-11-30T09:00:00");
}

TEST_F(LoginDaysTest, SameDayReportsClaimed) {
    StartOn("2026-12-01T09:00:00");
    // StartOn has set the claim for this date, so a second check on the same day finds it.
    EXPECT_TRUE(UILogin7Day::CheckClaimedLogin());
}

TEST_F(LoginDaysTest, UnreadableStoredDayIsBackedUpAndCountsAsToday) {
    PlayerPrefs::SetString("last_day_play", "yesterday-ish");
    PlayerPrefs::SetInt("count_login", 4);
    PlayerPrefs::SetInt("login_7_claimed", 1);
    // The bad date is taken as today, so the claim holds and the count stays at 4. The old text
    // moves to the backup key and a readable date replaces it, which lets the following day count
    // as 5.
    EXPECT_TRUE(UILogin7Day::CheckClaimedLogin());
    EXPECT_EQ(UILogin7Day::GetCountDayLogin(), 4);
    EXPECT_EQ(PlayerPrefs::GetString("last_day_play_unreadable"), "yesterday-ish");
    EXPECT_EQ(PlayerPrefs::GetString("last_day_play"), "2026-12-01T09:00:00");
    // And the next day counts again.
    EXPECT_EQ(StartOn("2026-12-02T09:00:00"), 5);
}

}  // namespace
