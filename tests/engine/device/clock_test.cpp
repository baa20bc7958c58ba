#include "engine/device/clock.h"

#include <gtest/gtest.h>

#include "device_test_support.h"
#include "engine/core/time.h"

using engine::DateTime;

namespace {

class ClockTest : public devicetest::DeviceTest {};

TEST_F(ClockTest, NowFromAGivenStartAdvancesWithUnscaledEngineTime) {
    engine::Clock::SetStart(*DateTime::Parse("2026-02-28T23:59:58"));
    EXPECT_EQ(DateTime::Now().ToString(), "2026-02-28T23:59:58");
    RunFrames(50);  // 1 s of 0.02 s frames, whose float sum falls just short of 1
    EXPECT_EQ(DateTime::Now().ToString(), "2026-02-28T23:59:59");
    engine::Time::timeScale = 0;  // a stopped game still lives in real time
    RunFrames(60);
    EXPECT_EQ(DateTime::Now().ToString(), "2026-03-01T00:00:00");
    RunFrames(40);
    EXPECT_EQ(DateTime::Now().ToString(), "2026-03-01T00:00:01");
}

TEST_F(ClockTest, FiftyHoursLaterIsTwoWholeDays) {
    engine::Clock::SetStart(*DateTime::Parse("2026-03-10T08:00:00"));
    DateTime first = DateTime::Now();
    engine::Engine::Get().Frame(50 * 3600.0f, 0);
    EXPECT_EQ(DateTime::Now().ToString(), "2026-03-12T10:00:00");
    EXPECT_EQ(engine::WholeDaysBetween(first, DateTime::Now()), 2);
}

TEST_F(ClockTest, WithoutAStartTheRealClockIsReadOnceAndFollowsEngineTime) {
    DateTime before = engine::Clock::RealLocalNow();
    DateTime now = DateTime::Now();
    DateTime after = engine::Clock::RealLocalNow();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    ASSERT_TRUE(engine::Clock::Start().has_value());
    // Engine time, not the wall clock, moves it from here on.
    engine::Engine::Get().Frame(3600.0f, 0);
    EXPECT_EQ((DateTime::Now() - now).TotalSeconds(), 3600);
}

}  // namespace
