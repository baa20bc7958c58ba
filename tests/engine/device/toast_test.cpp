/*
 * Checks how long a toast stays, how it fades, and what replaces or clears it. The fixture adds a
 * DeviceSystem to the engine, and running frames of 0.02 s then ages the toast, so 100 frames make
 * up its full two seconds. The tests read the state through Toast::Current, which is empty when
 * nothing is shown.
 */
#include <gtest/gtest.h>

#include "device_test_support.h"
#include "engine/core/time.h"
#include "engine/device/device_system.h"

namespace {

class ToastTest : public devicetest::DeviceTest {
  protected:
    void SetUp() override {
        DeviceTest::SetUp();
        engine::Engine::Get().AddSystem(&system_);
    }
    void TearDown() override {
        // The engine holds a pointer to a member of this fixture, so it must be removed before the
        // fixture is destroyed.
        engine::Engine::Get().RemoveSystem(&system_);
        DeviceTest::TearDown();
    }
    engine::DeviceSystem system_;
};

TEST_F(ToastTest, ShowsForTwoSecondsAndFadesAtTheEnd) {
    EXPECT_FALSE(engine::Toast::Current());
    engine::Device::ShowToast("Saved!");
    auto shown = engine::Toast::Current();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "Saved!");
    EXPECT_FLOAT_EQ(shown->alpha, 1.0f);

    RunFrames(50);  // 1 s
    ASSERT_TRUE(engine::Toast::Current());
    EXPECT_NEAR(engine::Toast::Current()->timeLeft, 1.0f, 1e-3);
    EXPECT_FLOAT_EQ(engine::Toast::Current()->alpha, 1.0f);

    RunFrames(45);  // 1.9 s: inside the fade
    ASSERT_TRUE(engine::Toast::Current());
    // After 95 frames 0.1 s is left, and the alpha is that remainder divided by the length of the
    // fade.
    EXPECT_NEAR(engine::Toast::Current()->alpha, 0.1f / engine::Toast::kFadeSeconds, 1e-3);

    RunFrames(5);  // 2.0 s
    EXPECT_FALSE(engine::Toast::Current());
}

TEST_F(ToastTest, AgesInRealTimeWhileTheGameIsStopped) {
    engine::Time::timeScale = 0;
    engine::Device::ShowToast("Paused");
    // These frames last 2 s in real time but add nothing to the scaled game time.
    RunFrames(100);
    EXPECT_FALSE(engine::Toast::Current());
}

TEST_F(ToastTest, ANewToastReplacesTheOldAndStartsItsOwnTwoSeconds) {
    engine::Device::ShowToast("first");
    RunFrames(75);
    engine::Device::ShowToast("second");
    // By now 3 s have passed, so the first toast's time would be over, while the second is 1.5 s
    // old.
    RunFrames(75);
    ASSERT_TRUE(engine::Toast::Current());
    EXPECT_EQ(engine::Toast::Current()->text, "second");
}

TEST_F(ToastTest, AResetClearsIt) {
    engine::Device::ShowToast("gone");
    engine::Engine::Get().Reset();
    EXPECT_FALSE(engine::Toast::Current());
}

}  // namespace
