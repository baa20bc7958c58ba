/*
 * Drives GameManager through creation, its first frame, pauses, ad breaks and a scene load.
 * MakeShell builds it inactive, lets `configure` change its settings, then activates it, which
 * runs the creation step; the first frame then applies the stored switches and test settings and
 * counts the session. Tests of creation alone pass false to skip that frame. Results are read from
 * the sources, PlayerPrefs, the engine's global state and the journals.
 */
#include "shell/game_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_source.h"
#include "services/tracker_controller.h"
#include "shell_test_support.h"

namespace {

using engine::PlayerPrefs;

class GameManagerTest : public shelltest::ShellTest {
  protected:
    /// A shell with its seven sources, made switched off so its settings can be given
    /// first (as a scene would).
    GameManager* MakeShell(bool start = true) {
        engine::GameObject* object = engine::World::Get().CreateGameObject("GameManager");
        // An inactive object delays the component's creation step. Otherwise maxLevel and isIOS
        // would be read before `configure` could set them.
        object->SetActive(false);
        gm = object->AddComponent<GameManager>();
        // The addresses of the slots are listed so that the loop can wire each one to a source of
        // its own.
        for (auto* slot : {&gm->audioBG, &gm->audioButton, &gm->audioWin, &gm->audioOutLevel,
                           &gm->audioAchieved, &gm->audioNext, &gm->audioItems}) {
            auto* source = engine::World::Get()
                               .CreateGameObject("Sound", object)
                               ->AddComponent<engine::AudioSource>();
            // A source that started on activation would spoil the isPlaying checks.
            source->playOnAwake = false;
            *slot = source;
        }
        configure(*gm);
        // Runs the creation step at once, with the settings and sources in place.
        object->SetActive(true);
        if (start) RunFrames(1);
        return gm;
    }
    void ReadyAnalytics() {
        auto* tracker = shelltest::Make<TrackerController>("TrackerController");
        tracker->firebaseIsReady = true;
        tracker->SetEnabled(false);
    }
    // Time is set first because the pause reads it. The resume follows at the same engine time, so
    // a later call measures from this moment.
    static void PauseAt(double engineTime) {
        engine::Time::time = engineTime;
        engine::Engine::Get().SetPaused(true);
        engine::Engine::Get().SetPaused(false);
    }
    // Runs while the object is still inactive, so a test must assign it before calling MakeShell.
    // The default changes nothing.
    std::function<void(GameManager&)> configure = [](GameManager&) {};
    GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, AtCreationSetsTheFrameRateAndKeepsItsObject) {
    // The rate is global state, so it is set to another value first; a 50 left by an earlier test
    // would prove nothing.
    engine::Application::targetFrameRate = -1;
    MakeShell(false);
    EXPECT_EQ(engine::Application::targetFrameRate, 50);
    // Being in the kept scene is what lets the object outlive a scene load.
    EXPECT_EQ(gm->gameObject().scene(), &engine::World::Get().keptScene());
    EXPECT_EQ(GameManager::Instance(), gm);
}

// The two build flags and the maxLevel expected when starting from 200.
struct IosCase {
    bool isIOS;
    bool hide;
    int maxLevel;
};

class IosReduction : public GameManagerTest, public ::testing::WithParamInterface<IosCase> {};

TEST_P(IosReduction, HintLevelsLeaveTheMainSequenceOnlyOnIosWithTheSwitch) {
    configure = [](GameManager& g) {
        g.maxLevel = 200;
        g.isIOS = GetParam().isIOS;
        g.hint_Content_iOS = GetParam().hide;
    };
    // No frame is needed, since the reduction belongs to the creation step.
    MakeShell(false);
    EXPECT_EQ(gm->maxLevel, GetParam().maxLevel);
}

// Only the first row has both flags set and loses 14 levels, from 200 to 186. With just one flag
// set, the number stays at 200.
INSTANTIATE_TEST_SUITE_P(Builds, IosReduction,
                         ::testing::Values(IosCase{true, true, 186}, IosCase{true, false, 200},
                                           IosCase{false, true, 200}));

// Stored switches, where 1 means muted, and the volumes they should give. The button value also
// stands for the four other effect sources that share it.
struct Switches {
    int musicMute;
    int soundMute;
    float music, button, next;
};

class SwitchVolumes : public GameManagerTest, public ::testing::WithParamInterface<Switches> {};

TEST_P(SwitchVolumes, FirstFrameAppliesTheStoredSwitches) {
    // The switches are stored before the shell exists because its first frame reads them.
    PlayerPrefs::SetInt("MusicMute", GetParam().musicMute);
    PlayerPrefs::SetInt("SoundMute", GetParam().soundMute);
    MakeShell();
    EXPECT_FLOAT_EQ(gm->audioBG->volume(), GetParam().music);
    EXPECT_FLOAT_EQ(gm->audioNext->volume(), GetParam().next);
    for (auto* s :
         {&gm->audioButton, &gm->audioWin, &gm->audioOutLevel, &gm->audioAchieved, &gm->audioItems})
        EXPECT_FLOAT_EQ((*s)->volume(), GetParam().button);
}

// The switches are independent: MusicMute silences only the background source and SoundMute only
// the effects. When effects are on, audioNext plays at 0.5 and the others at 1.
INSTANTIATE_TEST_SUITE_P(Stored, SwitchVolumes,
                         ::testing::Values(Switches{0, 0, 1.0f, 1.0f, 0.5f},
                                           Switches{1, 0, 0.0f, 1.0f, 0.5f},
                                           Switches{0, 1, 1.0f, 0.0f, 0.0f},
                                           Switches{1, 1, 0.0f, 0.0f, 0.0f}));

TEST_F(GameManagerTest, EachSoundPlaysOnItsOwnSource) {
    MakeShell();
    // Pairs a play method with the one source it may start.
    struct Row {
        std::function<void(GameManager&)> play;
        engine::AudioSource* source;
    };
    const Row rows[] = {{[](GameManager& g) { g.PLaySoundButton(); }, gm->audioButton.get()},
                        {[](GameManager& g) { g.PlaySoundWin(); }, gm->audioWin.get()},
                        {[](GameManager& g) { g.PlaySoundNext(); }, gm->audioNext.get()},
                        {[](GameManager& g) { g.PlaySoundItems(); }, gm->audioItems.get()},
                        {[](GameManager& g) { g.PlaySoundOutLevel(); }, gm->audioOutLevel.get()},
                        {[](GameManager& g) { g.PlaySoundAchieved(); }, gm->audioAchieved.get()}};
    // All sources get a clip, so a silent one is silent because it was not started and not for
    // want of something to play.
    for (const Row& r : rows) r.source->SetClipPath("sounds/click.ogg");
    for (const Row& row : rows) {
        // Sounds from the previous row would still count as playing.
        for (const Row& r : rows) r.source->Stop();
        row.play(*gm);
        // Checks both sides: the row's own source plays and the five others do not.
        for (const Row& r : rows) EXPECT_EQ(r.source->isPlaying(), r.source == row.source);
    }
}

// There are no expectations here; the test passes when the calls return with all source slots
// empty.
TEST_F(GameManagerTest, UnwiredSourcesAreSilent) {
    GameManager* bare = shelltest::Make<GameManager>("Bare");
    RunFrames(1);
    bare->PLaySoundButton();
    bare->SetupSound();
    bare->SetupMusic();
    bare->PauseAudioBG(true);
    bare->PauseAudioBG(false);
}

// A screen size with the exact ratio line to be logged and the scale to be chosen.
struct ScreenCase {
    int width, height;
    const char* line;
    float scale;
};

class ScreenShape : public GameManagerTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenShape, RatioAndScale) {
    // The size must be set before the shell is made, since start-up works out the ratio from it.
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    MakeShell();
    EXPECT_FLOAT_EQ(gm->ratioScale, GetParam().scale);
    EXPECT_TRUE(Logged(GetParam().line));
    // The screen size is global, so the usual one is put back for later tests.
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShape,
                         ::testing::Values(ScreenCase{1080, 1920, "ratio :0.5625", 1.0f},
                                           ScreenCase{1080, 2340, "ratio :0.4615385", 0.9f},
                                           ScreenCase{1080, 1929, "ratio :0.5598756", 0.9f}));

TEST_F(GameManagerTest, FirstFrameAppliesTestSettingsAndCountsTheSession) {
    configure = [](GameManager& g) {
        g.leveltest = 7;
        g.buildTest = true;
        g.maxLevel = 150;
    };
    MakeShell();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel"), 150);
    EXPECT_EQ(PlayerPrefs::GetInt("cpa_count_sesion"), 1);
    // PlayerPrefs outlive the restart, so the session count goes from 1 to 2.
    Restart("2026-12-02T09:00:00");
    // Back to default settings, so the second start has no test level to write and the stored 7
    // remains.
    configure = [](GameManager&) {};
    MakeShell();
    EXPECT_EQ(PlayerPrefs::GetInt("cpa_count_sesion"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 7);  // untouched without the test setting
}

TEST_F(GameManagerTest, FirstFrameGivesAnalyticsTheDeviceId) {
    MakeShell();
    auto entries = Journal("analytics");
    ASSERT_FALSE(entries.empty());
    // The last analytics entry after start-up must be the id, a text of 32 characters.
    EXPECT_EQ(entries.back()["type"], "user_id");
    EXPECT_EQ(entries.back()["value"].get<std::string>().size(), 32u);
}

TEST_F(GameManagerTest, PausesAddWholeSecondsToTimePlayAndRestartTheClock) {
    ReadyAnalytics();
    engine::Time::time = 3.7;  // the clock starts from whole second 3
    MakeShell(false);
    // Called by hand so that no engine frame has to run between setting the clock and starting the
    // count.
    gm->Start();
    // 128.9 - 3 is 125.9, counted as 125. The next count then starts from whole second 128.
    PauseAt(128.9);
    EXPECT_EQ(PlayerPrefs::GetInt("time_play"), 125);
    EXPECT_TRUE(Logged("TimePLay :125"));
    // 140.2 - 128 is 12.2, so 12 is added and the total is 137. Measuring from 128.9 would add
    // only 11.
    PauseAt(140.2);
    EXPECT_EQ(PlayerPrefs::GetInt("time_play"), 137);
    std::vector<std::string> reported;
    for (const auto& e : Journal("analytics"))
        if (e["type"] == "user_property" && e["name"] == "time_play")
            reported.push_back(e["value"]);
    EXPECT_EQ(reported, (std::vector<std::string>{"125", "137"}));
    // Quitting counts time as well: 150.5 - 140 is 10.5, so 10 is added to 137.
    engine::Time::time = 150.5;
    engine::Engine::Get().Quit();
    EXPECT_EQ(PlayerPrefs::GetInt("time_play"), 147);
}

TEST_F(GameManagerTest, FixedNameEventsWaitForTheChannel) {
    MakeShell();
    // Raising the flag and sending another event does not bring this one out, so the journal holds
    // just Later.
    gm->LogEventFirebase("Early");
    gm->firebaseIsReady = true;
    gm->LogEventFirebase("Later");
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Later"}));
}

TEST_F(GameManagerTest, AdPauseSilencesEverythingOnIosAndRestoresTheSwitches) {
    // Music is muted beforehand to show that the end of the ad returns to the stored switches and
    // not to full volume.
    PlayerPrefs::SetInt("MusicMute", 1);
    configure = [](GameManager& g) { g.isIOS = true; };
    MakeShell();
    gm->PauseGameShowAds(true);
    EXPECT_FLOAT_EQ(gm->audioButton->volume(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    // The button goes back to 1 and audioNext to its own 0.5, while the background stays at 0
    // because of MusicMute.
    gm->PauseGameShowAds(false);
    EXPECT_FLOAT_EQ(gm->audioButton->volume(), 1.0f);
    EXPECT_FLOAT_EQ(gm->audioNext->volume(), 0.5f);
    EXPECT_FLOAT_EQ(gm->audioBG->volume(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);  // the game does not stay frozen
}

TEST_F(GameManagerTest, AdPauseDoesNothingOffIos) {
    MakeShell();
    // isIOS keeps its default here, so neither the volumes nor the time scale may change.
    gm->PauseGameShowAds(true);
    EXPECT_FLOAT_EQ(gm->audioButton->volume(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(GameManagerTest, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
    MakeShell();
    // The call only asks for the load; the frame that follows carries it out.
    gm->LoadScene("GamePlay");
    RunFrames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "GamePlay");
    EXPECT_EQ(GameManager::Instance(), gm);  // the shell outlives the load
}

}  // namespace
