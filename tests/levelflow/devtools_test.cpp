// Developer mode, the two level-jump panels, the frame-rate label and the spin.

#include "devtools/hack_lv.h"
#include "devtools/rotate.h"
#include "devtools/show_fps.h"
#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "levelflow_test_support.h"

namespace leveltest {
namespace {

using engine::PlayerPrefs;

// Works on a sequence of six one-line-of-setup levels plus one Circle chapter level, all written
// as content before a scene is made.
class DevtoolsTest : public LevelflowTest {
  protected:
    void SetUp() override {
        LevelflowTest::SetUp();
        for (int n = 1; n <= 6; ++n)
            Write("Levels/Level" + std::to_string(n),
                  DrawLevel("Level" + std::to_string(n), {{0, 0}}));
        Write("LevelsChapterCircle/Level2", DrawLevel("Circle2", {{0, 0}}));
        for (const char* key : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7"})
            PlayerPrefs::SetInt(key, 1);
    }
    // The saved level is set before the scene is made and its first frames run, because the game
    // takes its starting level from there.
    Scene Play(int level = 2) {
        PlayerPrefs::SetInt("CurrentLevel", level);
        Scene s = MakeScene(6);
        RunFrames(2);
        return s;
    }
    // Counts the level_status events whose first parameter has the value "_start"; the comparison
    // adds 0 or 1, and the parameters are read only for events of that name. The total covers the
    // whole log, so callers compare it before and after a step.
    int LevelStarts() const {
        int n = 0;
        for (auto& e : Events()) n += e["name"] == "level_status" && e["params"][0][1] == "_start";
        return n;
    }
};

TEST_F(DevtoolsTest, TheEleventhTapTurnsDeveloperModeOnOnce) {
    Scene s = Play();
    for (int i = 0; i < 10; ++i) s.game->Cheat();
    EXPECT_FALSE(PlayerPrefs::HasKey("CheatLevel"));
    EXPECT_FALSE(s.game->DevMode->activeSelf());
    s.game->Cheat();
    EXPECT_EQ(PlayerPrefs::GetInt("CheatLevel"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel"), 6);
    EXPECT_TRUE(s.game->DevMode->activeSelf());
    // Lowered from 6 so that a repeated unlock would show by raising it again.
    PlayerPrefs::SetInt("MaxLevel", 3);
    s.game->Cheat();
    EXPECT_EQ(PlayerPrefs::GetInt("MaxLevel"), 3) << "a twelfth tap does nothing more";
}

// The saved key alone is enough: no tap has been counted in this scene.
TEST_F(DevtoolsTest, DeveloperModeShowsAtEveryLaterStart) {
    PlayerPrefs::SetInt("CheatLevel", 1);
    Scene s = Play();
    EXPECT_TRUE(s.game->DevMode->activeSelf());
    EXPECT_EQ(s.game->clickCheat, 0);
}

TEST_F(DevtoolsTest, LevelJumpTakesWholeNumbersAndCapsAtTheLastLevel) {
    struct Case {
        const char* typed;
        int level;  // played afterwards
    };
    // 99 is capped to 6, the last level. Zero, negative numbers, empty text and text that is not
    // wholly a number, such as "3x", leave level 2 running.
    const Case cases[] = {{"4", 4}, {"99", 6}, {"0", 2}, {"-3", 2}, {"abc", 2}, {"", 2}, {"3x", 2}};
    for (const Case& c : cases) {
        engine::Engine::Get().Reset();
        Scene s = Play(2);
        // Taken after Play, so starts reported by the opening scene or by earlier cases do not
        // count.
        int starts = LevelStarts();
        s.game->input->text = c.typed;
        s.game->Hacklevel();
        EXPECT_EQ(s.game->currentLevel, c.level) << c.typed;
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), c.level) << c.typed;
        // Works because no case jumps to level 2 itself.
        bool jumped = c.level != 2;
        EXPECT_EQ(s.game->transitionNext->activeSelf(), jumped) << c.typed;
        EXPECT_EQ(LevelStarts(), starts + (jumped ? 1 : 0)) << c.typed;
        PlayerPrefs::SetInt("CurrentLevel", 2);
    }
}

TEST_F(DevtoolsTest, LevelJumpInAChapterWritesTheChapterKey) {
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Circle", 1);
    Write("LevelsChapterCircle/Level1", DrawLevel("Circle1", {{0, 0}}));
    Scene s = MakeScene(6);
    // Set before the first frames run, so the game starts in the chapter and not in the main
    // sequence.
    s.shell->currentChapter = Chapter::Circle;
    RunFrames(2);
    int starts = LevelStarts();
    s.game->input->text = "2";
    s.game->Hacklevel();
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel_Chapter_Circle"), 2);
    EXPECT_EQ(s.game->textLevel->text, "CIRCLE - LEVEL 2");
    EXPECT_EQ(LevelStarts(), starts) << "chapter levels report no start";
}

// Next1lv counts from lv, the number last read, and not from the level being played: after 9 it
// leaves level 2 alone instead of going to 3, and after 4 it goes to 5. The panel keeps the 9 in
// lv even though the jump is refused.
TEST_F(DevtoolsTest, SecondPanelIgnoresNumbersOutsideTheSequence) {
    Scene s = Play(2);
    auto* hack = engine::World::Get().CreateGameObject("Hack")->AddComponent<Hack_LV>();
    hack->txt = engine::World::Get().CreateGameObject("Txt")->AddComponent<engine::InputField>();
    hack->Next1lv();
    EXPECT_EQ(s.game->currentLevel, 2) << "no number read yet";
    hack->txt->text = "9";
    hack->btn();
    EXPECT_EQ(hack->lv, 9);
    EXPECT_EQ(s.game->currentLevel, 2);
    hack->Next1lv();
    EXPECT_EQ(s.game->currentLevel, 2);
    hack->txt->text = "4";
    hack->btn();
    EXPECT_EQ(s.game->currentLevel, 4);
    hack->Next1lv();
    EXPECT_EQ(s.game->currentLevel, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 5);
}

// Frames of 0.02 s give 1 / 0.02 = 50 on the label, and 0.04 s gives 25. The spin adds 100 degrees
// a second about y only, so 0.52 s takes it from 20 to 72 while x and z keep their values.
TEST_F(DevtoolsTest, FrameRateLabelAndSpin) {
    auto* label = engine::World::Get().CreateGameObject("Fps")->AddComponent<engine::Text>();
    auto* fps = label->gameObject().AddComponent<ShowFps>();
    fps->textFPS = label;
    auto* spin = engine::World::Get().CreateGameObject("Spin")->AddComponent<Rotate>();
    spin->transform().localEulerAngles = Vector3(10, 20, 30);
    RunSeconds(0.52f);
    EXPECT_EQ(label->text, "FPS: 50");
    EXPECT_EQ(FpsText(0.04f), "FPS: 25");
    // 26 frames of 0.02 s, the first one included.
    EXPECT_NEAR(spin->transform().localEulerAngles.y, 20 + 100 * 0.52f, 0.01f);
    EXPECT_FLOAT_EQ(spin->transform().localEulerAngles.x, 10);
    EXPECT_FLOAT_EQ(spin->transform().localEulerAngles.z, 30);
}

}  // namespace
}  // namespace leveltest
