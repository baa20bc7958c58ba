// The win: stored progress, reports, the rating prompt, the next button and the chapter's end.

#include "engine/core/world.h"
#include "levelflow_test_support.h"
#include "shell/login_7day.h"

namespace leveltest {
namespace {

using engine::PlayerPrefs;

// Each test stores its starting preferences, builds a scene, wins the level through WinLevel and
// then checks what the win left behind: PlayerPrefs, journalled analytics events, and which
// buttons and popups are active. SetUp writes small level files so that scenes have something to
// load, and PlayMain starts a level of the main sequence. The chapter tests build their scene by
// hand, since the chapter has to be chosen before the first frames run. Timed steps are driven by
// RunSeconds, with checks just before and just after the expected moment.
class WinTest : public LevelflowTest {
  protected:
    void SetUp() override {
        LevelflowTest::SetUp();
        for (int n : {1, 2, 3, 4, 10, 15, 16, 50, 90})
            Write("Levels/Level" + std::to_string(n),
                  DrawLevel("Level" + std::to_string(n), {{0, 0}}));
        // Level 2 is played and leads to 3; level 5 is played as the chapter's last.
        for (int n : {2, 3, 5})
            Write("LevelsChapterHuman/Level" + std::to_string(n),
                  DrawLevel("Human" + std::to_string(n), {{0, 0}}));
        for (const char* key : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7"})
            PlayerPrefs::SetInt(key, 1);
    }

    Scene PlayMain(int level, int maxLevel = 400) {
        // The level is chosen through the stored preference, so it must be written before the
        // scene is built and runs its first frames.
        PlayerPrefs::SetInt("CurrentLevel", level);
        Scene s = MakeScene(maxLevel);
        RunFrames(2);
        return s;
    }

    /// The unlock_level values reported after the first `skip` analytics lines.
    std::vector<std::string> UnlockProperties(size_t skip = 0) const {
        std::vector<std::string> out;
        auto lines = Journal("analytics");
        // Starting at `skip` leaves out entries journalled before the caller took the size, so
        // only the reports of the step under test are returned, in order.
        for (size_t i = skip; i < lines.size(); ++i)
            if (lines[i]["type"] == "user_property" && lines[i]["name"] == "unlock_level")
                out.push_back(lines[i]["value"]);
        return out;
    }
    json LastLevelStatus() const {
        // Stays null when no level_status was sent, which the chapter test relies on; otherwise
        // the latest event wins.
        json last;
        for (auto& e : Events())
            if (e["name"] == "level_status") last = e["params"];
        return last;
    }
};

TEST_F(WinTest, MainSequenceProgressIsStored) {
    struct Case {
        // The first three values are the input, the rest what the win must leave; an empty
        // `unlock` means that no unlock_level may be reported.
        int level, storedMax, maxLevel;
        int current, max;
        std::vector<std::string> unlock;
    };
    const Case cases[] = {
        {4, 4, 400, 5, 5, {"5"}},
        // A level won again (developer jump) keeps the highest level.
        {4, 9, 400, 5, 9, {}},
        // The last level keeps "CurrentLevel" where it is; "MaxLevel" goes one past it.
        {10, 10, 10, 10, 11, {"11"}},
    };
    for (const Case& c : cases) {
        engine::Engine::Get().Reset();
        PlayerPrefs::DeleteKey("MaxLevel");
        PlayerPrefs::SetInt("MaxLevel", c.storedMax);
        Scene s = PlayMain(c.level, c.maxLevel);
        // Taken after the scene has started, so its start-up entries do not count as reports of
        // the win.
        size_t before = Journal("analytics").size();
        s.game->WinLevel(1);
        EXPECT_EQ(s.game->gameState, GameState::Win);
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.current) << c.level;
        EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel"), c.max) << c.level;
        EXPECT_EQ(UnlockProperties(before), c.unlock) << c.level;
        // The event names the level just won, as a string: winning 4 stores 5 but reports "4".
        EXPECT_EQ(LastLevelStatus(),
                  json::parse(R"([["action_name","_finish"],["use_help","_no"],["level",")" +
                              std::to_string(c.level) + R"("]])"));
    }
    // The last case plays level 10, so the lines about level 4 must outlast the Reset between
    // cases.
    EXPECT_TRUE(LogContains("MaxLevel :5"));
    EXPECT_TRUE(LogContains("WinLevel_4_Day0"));
    EXPECT_TRUE(LogContains("USER_PROPERTIES_UnlockLevel :4"));
}

TEST_F(WinTest, FinishReportsWhetherAHintWasGranted) {
    Scene s = PlayMain(4);
    s.game->ShowHintSuccess();
    s.game->WinLevel(1);
    // The parameters are an ordered list of pairs; index 1 is use_help.
    EXPECT_EQ(LastLevelStatus()[1], json::parse(R"(["use_help","_yes"])"));
}

TEST_F(WinTest, TheFreeLevelTwoHintStillReportsNoHelp) {
    Scene s = PlayMain(2);
    s.game->ClickButtonHint();
    EXPECT_FALSE(s.game->btnHint->activeSelf());
    s.game->WinLevel(1);
    EXPECT_EQ(LastLevelStatus()[1], json::parse(R"(["use_help","_no"])"));
    EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), 0);
}

TEST_F(WinTest, LevelNinetySendsItsDayEventOnce) {
    auto* login = engine::World::Get().CreateGameObject("Login")->AddComponent<UILogin7Day>();
    Scene s = PlayMain(90);
    // Supplies the "Day3" ending of the event name.
    login->countLogin = 3;
    s.game->WinLevel(1);
    // The second win must find the stored flag and send nothing.
    s.game->WinLevel(1);
    int sent = 0;
    for (auto& name : EventNames()) sent += name == "FB_Event_Completed_Level_90_Day3";
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Completed_Level_90"), 1);  // set before it goes
    RunFrames(1);
    EXPECT_EQ(Journal("social").back()["name"], "FB_Event_Completed_Level_90_Day3");
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Completed_Level_90"), 1);
}

TEST_F(WinTest, RatingPromptAtItsLevelsUntilFiveStars) {
    struct Case {
        int level, stars;
        bool asks;
    };
    // 15 and 50 ask while 16 and 90 do not; at level 15, four stored stars still ask and five end
    // it.
    const Case cases[] = {{15, 0, true},  {50, 0, true}, {16, 0, false},
                          {15, 5, false}, {15, 4, true}, {90, 0, false}};
    for (const Case& c : cases) {
        engine::Engine::Get().Reset();
        PlayerPrefs::SetInt("KeyStar", c.stars);
        Scene s = PlayMain(c.level);
        s.game->WinLevel(1);
        EXPECT_EQ(s.game->popupRate->activeSelf(), c.asks) << c.level << " " << c.stars;
    }
}

TEST_F(WinTest, NextButtonWaitsAndOnlyWhileTheLevelIsWon) {
    Scene s = PlayMain(3);
    s.game->WinLevel(1);
    RunSeconds(0.5f);
    s.game->SetupLevel();  // a jump to another level before the button came
    // 1.1 s after the win, later than the 1.05 s at which the next test finds the button shown, so
    // only the SetupLevel call can explain its absence.
    RunSeconds(0.6f);
    EXPECT_FALSE(s.game->btnNext->activeSelf());
}

TEST_F(WinTest, NextLoadsTheNextLevelBehindTheTransition) {
    Scene s = PlayMain(3);
    s.game->WinLevel(1);
    RunSeconds(1.05f);
    ASSERT_TRUE(s.game->btnNext->activeSelf());
    s.game->ClickButtonNext();
    // The level changes at once on the click; the transition merely covers it.
    EXPECT_EQ(s.game->currentLevel, 4);
    EXPECT_EQ(s.game->gameState, GameState::Playing);
    EXPECT_FALSE(s.game->btnNext->activeSelf());
    EXPECT_TRUE(s.game->transitionNext->activeSelf());
    RunSeconds(0.46f);
    EXPECT_TRUE(s.game->transitionNext->activeSelf());
    // 0.46 s and then 0.52 s after the click bracket the transition's end.
    RunSeconds(0.06f);
    EXPECT_FALSE(s.game->transitionNext->activeSelf());
}

TEST_F(WinTest, NextAtTheLastLevelShowsComingSoonForThreeSeconds) {
    Scene s = PlayMain(10, 10);
    s.game->WinLevel(1);
    s.game->ClickButtonNext();
    EXPECT_TRUE(s.game->commingSoon->activeSelf());
    EXPECT_EQ(s.game->currentLevel, 10);
    // 2.96 s and then 3.02 s bracket the three seconds.
    RunSeconds(2.96f);
    EXPECT_TRUE(s.game->commingSoon->activeSelf());
    RunSeconds(0.06f);
    EXPECT_FALSE(s.game->commingSoon->activeSelf());
}

TEST_F(WinTest, ChapterProgressAndItsEnd) {
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", 5);
    Scene s = MakeScene();
    // Must come before the frames below, in which the level is picked from the chapter's own key.
    s.shell->currentChapter = Chapter::Human;
    RunFrames(2);
    ASSERT_EQ(s.game->currentLevel, 5);
    s.game->WinLevel(1);
    // As at the end of the main sequence, the current level stays at 5 while the highest goes one
    // past it.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel_Chapter_Human"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel_Chapter_Human"), 6);
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevel"));
    EXPECT_TRUE(LastLevelStatus().is_null()) << "chapter levels send no level_status";
    s.game->ClickButtonNext();
    EXPECT_TRUE(s.game->popupCompleteChapter->activeSelf());
    EXPECT_TRUE(s.game->contentPopupCompleteChapter->activeSelf());
    EXPECT_EQ(s.game->textChapter->text, "HUMAN");
    EXPECT_EQ(s.game->avatarChapter->sprite, "art/a1.svg");
    s.game->ClickButtonCompleteChapter();
    EXPECT_EQ(s.shell->currentChapter, Chapter::Max);
    // The scene change is only requested here; no frame runs to carry it out.
    EXPECT_TRUE(engine::Engine::Get().hasPendingScene());
}

TEST_F(WinTest, ChapterLevelTwoAdvancesToThree) {
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", 2);
    Scene s = MakeScene();
    s.shell->currentChapter = Chapter::Human;
    RunFrames(2);
    s.game->WinLevel(1);
    s.game->ClickButtonNext();
    EXPECT_EQ(s.game->currentLevel, 3);
    EXPECT_EQ(s.game->textLevel->text, "HUMAN - LEVEL 3");
}

}  // namespace
}  // namespace leveltest
