/*
 * Steps the engine frame by frame with one Splash in it and measures when the "GamePlay" scene
 * becomes active, how full the bar is and what was logged. SetUp builds the objects and keeps
 * pointers to them; a test then sets the FirstOpen preference and the remote fields before it runs
 * its first frame. Two paths are covered: without FirstOpen the boot takes two seconds whatever
 * the remote values are, and with it the remote values may add a wait after the check at two
 * seconds.
 */
#include "shell/splash.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "services/ads_manager.h"
#include "services/remote_config_control.h"
#include "shell/game_manager.h"
#include "shell_test_support.h"

namespace {

using engine::PlayerPrefs;

class SplashTest : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // RemoteArrived goes through GameManager::Instance(), so this object has to exist before a
        // test calls it.
        shelltest::Make<GameManager>("GameManager");
        // The services are stood in by their fields alone: their own start-up is switched off.
        remote = shelltest::Make<RemoteConfigControl>("RemoteConfigControl");
        remote->SetEnabled(false);
        shelltest::Make<AdsManager>("AdsManager")->SetEnabled(false);
        engine::GameObject* bar = engine::World::Get().CreateGameObject("Bar");
        fill = bar->AddComponent<engine::Image>();
        splash = shelltest::Make<Splash>("Splash");
        splash->imageFill = fill;
    }
    /// Engine time at which the game scene opened (0 when it did not within `limit`).
    double SceneOpensAt(double limit = 20) {
        // The time comes back whether the scene opened or the limit ran out, so the scene name is
        // read again to tell the two apart.
        double t = RunUntil([] { return engine::SceneManager::GetActiveSceneName() == "GamePlay"; },
                            limit);
        return engine::SceneManager::GetActiveSceneName() == "GamePlay" ? t : 0;
    }
    static void RemoteArrived() { GameManager::Instance()->loadRemoveConfigSuccess = true; }

    RemoteConfigControl* remote = nullptr;
    engine::Image* fill = nullptr;
    Splash* splash = nullptr;
};

constexpr double kFrame = 0.021;  // the load lands within a frame of its moment

TEST_F(SplashTest, FirstStartOpensTheGameAfterTwoSecondsWithoutTheRemoteValues) {
    RemoteArrived();
    EXPECT_NEAR(SceneOpensAt(), 2.0, kFrame + 0.02);
    EXPECT_TRUE(PlayerPrefs::HasKey("FirstOpen"));
    EXPECT_FALSE(Logged("load remote config success"));
    EXPECT_EQ(engine::Screen::sleepTimeout, engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(engine::Application::targetFrameRate, 50);
}

TEST_F(SplashTest, FirstStartFillsTheBarInTwoSeconds) {
    RunUntil([] { return false; }, 1.0);
    EXPECT_EQ(fill->type, engine::ImageType::Filled);
    EXPECT_NEAR(fill->fillAmount, 0.75f, 0.03f);  // out-quad at half way
    // Stops at 1.97 s, just short of the 2 s at which the scene opens.
    RunUntil([] { return false; }, 0.97);
    EXPECT_NEAR(fill->fillAmount, 1.0f, 0.01f);
}

TEST_F(SplashTest, LaterStartsFillTheBarOverEightSeconds) {
    PlayerPrefs::SetInt("FirstOpen", 1);
    RunUntil([] { return false; }, 1.0);
    // One of eight seconds is 0.125 of the way; out-quad leaves 0.875 squared, so the bar stands
    // near 0.234.
    EXPECT_NEAR(fill->fillAmount, 1.0f - 0.875f * 0.875f, 0.03f);
}

struct LaterStart {
    const char* name;
    bool remoteInTime;
    int startappEnable;
    int timeLoadStartapp;
    // Two seconds for the check plus the wait in force: a wait of 6 gives 8, and one cut down to
    // 15 gives 17.
    double opensAt;
    const char* waitLine;  // null when the opening wait is skipped
};

class LaterStartTest : public SplashTest, public ::testing::WithParamInterface<LaterStart> {};

TEST_P(LaterStartTest, OpensTheGameWhenTheRemoteValuesSay) {
    const LaterStart& c = GetParam();
    PlayerPrefs::SetInt("FirstOpen", 1);
    remote->startapp_enable = c.startappEnable;
    remote->time_load_startapp = c.timeLoadStartapp;
    if (c.remoteInTime) RemoteArrived();  // otherwise it has not arrived at the 2 s check
    EXPECT_NEAR(SceneOpensAt(), c.opensAt, kFrame + 0.02);
    if (c.waitLine) {
        EXPECT_TRUE(Logged("load remote config success"));
        EXPECT_TRUE(Logged("startapp_enable true"));
        EXPECT_TRUE(Logged(std::string("time_load_startapp_") + c.waitLine));
        // The wait follows the text without a space, as in "show start ads6".
        EXPECT_TRUE(Logged(std::string("show start ads") + c.waitLine));
    } else {
        EXPECT_FALSE(Logged("load remote config success"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LaterStartTest,
    ::testing::Values(LaterStart{"Defaults", true, 1, 6, 8.0, "6"},
                      LaterStart{"NegativeWaitCountsAsSix", true, 1, -3, 8.0, "6"},
                      LaterStart{"NoExtraWait", true, 1, 0, 2.0, "0"},
                      LaterStart{"AnAbsurdWaitIsHeldToItsLimit", true, 1, 2147483647, 17.0, "15"},
                      LaterStart{"StartAppOff", true, 0, 6, 2.0, nullptr},
                      LaterStart{"AnyNonZeroSwitchIsOn", true, -1, 1, 3.0, "1"},
                      LaterStart{"RemoteNotYetApplied", false, 1, 6, 2.0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashTest, WithoutAnAdManagerTheBootStillEnds) {
    PlayerPrefs::SetInt("FirstOpen", 1);
    RemoteArrived();
    remote->time_load_startapp = 1;
    // Destroyed before any frame runs, so Splash boots without it; the one second of wait still
    // counts, 2 + 1 = 3.
    engine::Destroy(&AdsManager::instance->gameObject());
    EXPECT_NEAR(SceneOpensAt(), 3.0, kFrame + 0.02);
}

}  // namespace
