/*
 * Checks the day count since the first start, which is kept as local time text under
 * DATE_INITIALIZED. The first call stores the current time and reports it as stored; later calls
 * leave a readable text alone and count whole days from it. The fixture fixes the clock, and
 * Restart moves it while the preferences stay.
 */
#include "shell/start_date.h"

#include <gtest/gtest.h>

#include "shell_test_support.h"

namespace {

using engine::PlayerPrefs;

class StartDateTest : public shelltest::ShellTest {};

TEST_F(StartDateTest, FirstStartStoresNowAndCountsZeroDays) {
    FirstStart first = ReadOrStoreFirstStart();
    EXPECT_TRUE(first.stored);
    EXPECT_EQ(first.dayActive, 0);
    EXPECT_EQ(PlayerPrefs::GetString("DATE_INITIALIZED"), "2026-12-01T09:00:00");
}

struct Later {
    const char* now;
    int dayActive;
};

class DaysSinceFirstStart : public StartDateTest, public ::testing::WithParamInterface<Later> {};

TEST_P(DaysSinceFirstStart, WholeDaysTruncatedTowardZero) {
    ReadOrStoreFirstStart();
    Restart(GetParam().now);
    FirstStart later = ReadOrStoreFirstStart();
    EXPECT_FALSE(later.stored);
    EXPECT_EQ(later.dayActive, GetParam().dayActive);
    EXPECT_EQ(PlayerPrefs::GetString("DATE_INITIALIZED"), "2026-12-01T09:00:00");  // never changes
}

INSTANTIATE_TEST_SUITE_P(Starts, DaysSinceFirstStart,
                         ::testing::Values(Later{"2026-12-03T11:00:00", 2},  // 50 hours
                                           Later{"2026-12-02T08:59:59", 0},  // under a day
                                           Later{"2026-12-02T09:00:00", 1},
                                           Later{"2027-12-01T09:00:00", 365},
                                           Later{"2026-11-29T07:00:00", -2}));  // clock set back

TEST_F(StartDateTest, UnreadableDateIsBackedUpAndTodayTakesItsPlace) {
    // Not in the year-first form that the first start stores, so it can't be read. The old text
    // has to survive under the backup key when today's date overwrites it.
    PlayerPrefs::SetString("DATE_INITIALIZED", "12/01/2026 09:00");
    FirstStart start = ReadOrStoreFirstStart();
    EXPECT_EQ(start.dayActive, 0);
    EXPECT_EQ(PlayerPrefs::GetString("DATE_INITIALIZED_unreadable"), "12/01/2026 09:00");
    EXPECT_EQ(PlayerPrefs::GetString("DATE_INITIALIZED"), "2026-12-01T09:00:00");
    bool logged = false;
    for (const auto& line : LogLines())
        logged = logged || line.find("DATE_INITIALIZED_unreadable") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
