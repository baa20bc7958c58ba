// Choosing, loading and labelling the level, first-time tutorials, mode controls and the
// level-start report.

#include <algorithm>
#include <tuple>

#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "levelflow/level_numbers.h"
#include "levelflow_test_support.h"
#include "shell/progress.h"

namespace leveltest {
namespace {

using engine::PlayerPrefs;

/// The titles below are the Chinese table's; the English ones are checked with the level names.
class InChinese {
  public:
    // The language is shared by the whole process, so it is tied to this object's life: the
    // destructor restores English even when a failed ASSERT leaves the test early. Declare it
    // before the scene is made, so that the titles are built in Chinese.
    InChinese() { engine::Strings::SetLanguage("zh"); }
    ~InChinese() { engine::Strings::SetLanguage("en"); }
};

// Most tests store a level number, make the scene and run one frame, in which the set-up does its
// work. Whatever is changed between MakeScene and that frame still counts for the set-up.
class SetupTest : public LevelflowTest {
  protected:
    void SetUp() override {
        LevelflowTest::SetUp();
        // Level 4 is left out on purpose: the test of a missing template relies on it. Each level
        // has two points, which become its two hints, and a quest naming its number, so a test can
        // tell which one was loaded.
        for (int n : {1, 2, 3, 5, 6, 7, 432, 433})
            Write("Levels/Level" + std::to_string(n),
                  DrawLevel("Level" + std::to_string(n), {{0, 0}, {1, 1}},
                            "Quest " + std::to_string(n)));
        Write("LevelsChapterHuman/Level3", DrawLevel("Human3", {{0, 0}}, "Human quest"));
        Write("LevelsChapterHuman/Level5", DrawLevel("Human5", {{0, 0}}, "Human quest 5"));
    }

    /// The name of the level object now under the level parent (the newest one).
    static std::string LoadedLevel(const Scene& s) {
        // Goes from the newest child to the oldest and skips those being destroyed, because a
        // replaced level can still be among the children. With no live level the answer is an
        // empty string.
        const auto& kids = s.levels->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (!(*it)->IsDestroying()) return (*it)->name();
        return "";
    }

    // Picks the level_status entries out of all events, in the order they were sent.
    std::vector<json> LevelStatusEvents() const {
        std::vector<json> out;
        for (auto& e : Events())
            if (e["name"] == "level_status") out.push_back(e);
        return out;
    }
};

// MakeScene(5) makes 5 the last level. The stored 7 is brought down to 5 for the number, title,
// template and quest, while the key keeps its 7.
TEST_F(SetupTest, StoredLevelAboveTheLastIsPlayedAsTheLastWithoutRewritingIt) {
    InChinese chinese;
    PlayerPrefs::SetInt("CurrentLevel", 7);
    PlayerPrefs::SetInt("FirstTutLv1", 1);
    Scene s = MakeScene(5);
    RunFrames(1);
    EXPECT_EQ(s.game->currentLevel, 5);
    EXPECT_EQ(s.title->text, "关卡5");
    EXPECT_EQ(LoadedLevel(s), "Level5");
    EXPECT_EQ(s.quest->text, "Quest 5");
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel"), 7);
    EXPECT_TRUE(LogContains("stored level 7 is outside 1..5; playing 5"));
}

TEST_F(SetupTest, StoredLevelBelowOneIsPlayedAsLevelOne) {
    InChinese chinese;
    // Zero and a negative number both have to end at 1, each in a fresh world with fresh
    // preferences.
    for (int stored : {0, -4}) {
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt("FirstTutLv1", 1);
        PlayerPrefs::SetInt("CurrentLevel", stored);
        Scene s = MakeScene(10);
        RunFrames(1);
        EXPECT_EQ(s.game->currentLevel, 1) << stored;
        EXPECT_EQ(s.title->text, "关卡1");
        EXPECT_EQ(LoadedLevel(s), "Level1");
        EXPECT_EQ(s.game->gameState, GameState::Playing);
    }
}

TEST_F(SetupTest, FreshPlayerGetsTheLevelOneTutorialAndItsHintOnce) {
    Scene s = MakeScene();
    RunFrames(1);
    EXPECT_TRUE(s.game->tutorial_lv1->activeSelf());
    // The default of -1 shows that the key was really written.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTutLv1", -1), 1);
    LevelManager* level = s.game->currentLevelManager();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->listHint.size(), 2u);
    auto* sprite = level->listHint[0]->GetComponent<engine::SpriteRenderer>();
    EXPECT_FALSE(sprite->enabled());
    // The two short runs end on either side of the 0.1 s delay: 0.06 s is too early, 0.12 s is
    // past it.
    RunSeconds(0.06f);
    EXPECT_FALSE(sprite->enabled()) << "the hint comes 0.1 s after the set-up";
    RunSeconds(0.06f);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_FALSE(s.game->btnHint->activeSelf());
    // The hint that comes by itself is counted under the same key as the others, and it takes the
    // hint button away.
    EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), 1);

    // The overlay is switched off by hand first, so if it were on afterwards, the second set-up
    // would have shown it.
    s.game->tutorial_lv1->SetActive(false);
    s.game->SetupLevel();
    EXPECT_FALSE(s.game->tutorial_lv1->activeSelf()) << "level 1 again shows no tutorial";

    // The set-up has now run twice for level 1, yet the unlock must have been reported a single
    // time.
    int unlockOne = 0;
    for (auto& e : Journal("analytics"))
        if (e["type"] == "user_property" && e["name"] == "unlock_level" && e["value"] == "1")
            ++unlockOne;
    EXPECT_EQ(unlockOne, 1);
}

// Two rows break the pattern: level 2 stores 0 instead of 1 when its tutorial shows, and level 6
// uses the key and overlay numbered 7. Level 7 itself has no tutorial.
TEST_F(SetupTest, TutorialRowsByLevelNumber) {
    struct Case {
        int level;
        const char* key;
        int written;
        const char* overlay;
        bool autoHint;
    };
    const Case cases[] = {{1, "FirstTutLv1", 1, "Tut1", true},
                          {2, "FirstTutLv2", 0, "Tut2", false},
                          {3, "FirstTutLv3", 1, "Tut3", false},
                          {6, "FirstTutLv7", 1, "Tut7", true},
                          {7, nullptr, 0, nullptr, false}};
    for (const Case& c : cases) {
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt("CurrentLevel", c.level);
        Scene s = MakeScene();
        RunFrames(1);
        // Lets the hint that comes 0.1 s after the set-up arrive before the count is read.
        RunSeconds(0.2f);
        if (c.key) {
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.written) << c.level;
        }
        // Fails when FirstTutLv7 exists on a level other than 6. Level 7 is the case to watch, as
        // its number matches the key.
        EXPECT_FALSE(PlayerPrefs::HasKey("FirstTutLv7") && c.level != 6) << c.level;
        for (const char* name : {"Tut1", "Tut2", "Tut3", "Tut7"}) {
            bool shown =
                engine::World::Get().FindByPath(std::string("GamePlay/") + name)->activeSelf();
            // The overlay is null for level 7. The test before && stops there, so null is never
            // compared with a string, and all four overlays are expected hidden.
            EXPECT_EQ(shown, c.overlay && std::string(name) == c.overlay) << c.level << " " << name;
        }
        EXPECT_EQ(s.game->showTutLv2, c.level == 2);
        EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), c.autoHint ? 1 : 0) << c.level;
    }
}

TEST_F(SetupTest, LevelStartIsReportedWithTwoParameters) {
    PlayerPrefs::SetInt("CurrentLevel", 2);
    MakeScene();
    RunFrames(1);
    auto starts = LevelStatusEvents();
    ASSERT_EQ(starts.size(), 1u);
    // The whole list is compared, so an extra parameter, another order or the level sent as a
    // number instead of the text "2" would fail.
    EXPECT_EQ(starts[0]["params"], json::parse(R"([["action_name","_start"],["level","2"]])"));
}

TEST_F(SetupTest, ChapterLevelShowsNoTutorialAndReportsNothing) {
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", 3);
    Scene s = MakeScene();
    // The chapter is set after the scene is made but before its first frame, in time for the
    // set-up.
    s.shell->currentChapter = Chapter::Human;
    // Level 1 of the main levels would bring its tutorial and a start report. Their absence below
    // shows that the chapter's own number was used.
    PlayerPrefs::SetInt("CurrentLevel", 1);
    RunFrames(1);
    RunSeconds(0.2f);
    EXPECT_EQ(s.title->text, "HUMAN - LEVEL 3");
    EXPECT_EQ(LoadedLevel(s), "Human3");
    EXPECT_EQ(s.quest->text, "Human quest");
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstTutLv1"));
    EXPECT_TRUE(LevelStatusEvents().empty());
}

// The chapter has its own last level, 5, so a stored 9 is played as 5.
TEST_F(SetupTest, ChapterLevelAboveTheChapterIsItsLast) {
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", 9);
    Scene s = MakeScene();
    s.shell->currentChapter = Chapter::Human;
    RunFrames(1);
    EXPECT_EQ(s.game->currentLevel, 5);
    EXPECT_EQ(LoadedLevel(s), "Human5");
}

// With both switches on, only the template changes: the number and the title stay at 2, while the
// object loaded is Level5.
TEST_F(SetupTest, IosHintContentSkipsTheHiddenTemplates) {
    InChinese chinese;
    PlayerPrefs::SetInt("CurrentLevel", 2);
    Scene s = MakeScene();
    s.shell->isIOS = true;
    s.shell->hint_Content_iOS = true;
    RunFrames(1);
    EXPECT_EQ(s.game->currentLevel, 2);
    EXPECT_EQ(s.title->text, "关卡2");
    EXPECT_EQ(LoadedLevel(s), "Level5");
}

// The set-up, the decode ahead of the level the game scene opens and the decode ahead of the next
// level at a win must name the same template, or the decoded pictures go unused and the level
// stalls as it opens.
TEST_F(SetupTest, TheTemplateDecodedAheadIsTheOneThenPlayed) {
    // One row gives the stored number, the template it must open and the one that must be decoded
    // at the win. The flag sets both iOS switches, which shift the main levels' templates (1 opens
    // Level2, 2 opens Level5) but leave the Human ones alone.
    struct Case {
        Chapter chapter;
        int32_t stored;
        bool iosHintContent;
        const char* played;
        const char* next;  // "" at the last level
    } cases[] = {
        {Chapter::Max, 3, false, "Levels/Level3", "Levels/Level4"},
        {Chapter::Max, 2, true, "Levels/Level5", "Levels/Level6"},
        {Chapter::Max, 1, true, "Levels/Level2", "Levels/Level5"},
        {Chapter::Max, 12, false, "Levels/Level10", ""},
        {Chapter::Human, 3, true, "LevelsChapterHuman/Level3", "LevelsChapterHuman/Level4"},
        {Chapter::Human, 9, false, "LevelsChapterHuman/Level5", ""},
    };
    // Each template is named after its own path ("Levels.Level3"), so the loaded object tells
    // which one played.
    auto named = [](std::string path) {
        std::replace(path.begin(), path.end(), '/', '.');
        return path;
    };
    // Replaces the fixture's templates and fills its gaps, so every number up to the last level,
    // 10, can be loaded.
    for (int n = 1; n <= 10; ++n)
        Write("Levels/Level" + std::to_string(n),
              DrawLevel(named("Levels/Level" + std::to_string(n)), {{0, 0}}, "Quest"));
    for (int n = 1; n <= 5; ++n)
        Write("LevelsChapterHuman/Level" + std::to_string(n),
              DrawLevel(named("LevelsChapterHuman/Level" + std::to_string(n)), {{0, 0}}, "Quest"));
    // Plays one level from a clean start and returns four things: the path named before the
    // set-up, the name of the object loaded, the path of the next template and the number played.
    auto play = [&](Chapter chapter, int32_t stored, bool ios) {
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        // Tutorials are marked as seen, so none of them plays a part in the comparison.
        for (const char* seen : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7"})
            PlayerPrefs::SetInt(seen, 1);
        PlayerPrefs::SetInt(Progress::CurrentLevelName(chapter), stored);
        Scene s = MakeScene(10);
        s.shell->currentChapter = chapter;
        s.shell->isIOS = ios;
        s.shell->hint_Content_iOS = ios;
        // Asked before the first frame, when the set-up has not run yet. It can rest only on the
        // stored number and the switches, which therefore have to be set above this line.
        const std::string opening = levelflow::OpeningTemplatePath(chapter);
        RunFrames(1);
        return std::tuple(opening, LoadedLevel(s),
                          levelflow::NextTemplatePath(chapter, s.game->currentLevel),
                          s.game->currentLevel);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.chapter)) + " stored " +
                     std::to_string(c.stored));
        auto [opening, loaded, next, level] = play(c.chapter, c.stored, c.iosHintContent);
        EXPECT_EQ(loaded, named(c.played));
        EXPECT_EQ(named(opening), loaded);
        EXPECT_EQ(next, c.next);
        // Past the last level there is nothing to play: a stored 12 is played as 10 and names no
        // next template.
        if (next.empty()) continue;
        // Plays the following level for real. Stored 1 with the iOS switches plays number 1 and
        // names Level5 as next; this run stores 2 and must load Level5.
        auto [unused, loadedNext, after, levelNext] = play(c.chapter, level + 1, c.iosHintContent);
        EXPECT_EQ(loadedNext, named(next));
    }
}

// 432 is the last number at the origin and 433 the first one lowered, by 0.7. The scene has 500
// levels, so neither number is brought down to a smaller one.
TEST_F(SetupTest, TemplatesPast432SitLower) {
    for (int n : {432, 433}) {
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt("CurrentLevel", n);
        Scene s = MakeScene(500);
        RunFrames(1);
        GameObject* level = s.levels->children().back().get();
        EXPECT_EQ(level->transform().localPosition, n == 433 ? Vector3(0, -0.7f, 0) : Vector3())
            << n;
    }
}

// The fixture writes no Level4. The title, the start report and the Playing state must not depend
// on a template having been found.
TEST_F(SetupTest, MissingTemplateLeavesTheParentEmptyButStillReportsTheStart) {
    InChinese chinese;
    PlayerPrefs::SetInt("CurrentLevel", 4);
    Scene s = MakeScene();
    RunFrames(1);
    EXPECT_EQ(LoadedLevel(s), "");
    EXPECT_EQ(s.title->text, "关卡4");
    EXPECT_EQ(LevelStatusEvents().size(), 1u);
    EXPECT_EQ(s.game->gameState, GameState::Playing);
    Release();  // nothing to judge, nothing breaks
    EXPECT_EQ(s.game->gameState, GameState::Playing);
}

// The template is a bare object with a name and no components. It is still loaded and stays in
// place, but with nothing to judge it a release and a second of waiting must not change the state.
TEST_F(SetupTest, TemplateWithoutALevelControllerIsLoggedAndNeverWins) {
    Write("Levels/Level4", json{{"name", "Broken"}});
    PlayerPrefs::SetInt("CurrentLevel", 4);
    Scene s = MakeScene();
    RunFrames(1);
    EXPECT_EQ(LoadedLevel(s), "Broken");
    EXPECT_TRUE(LogContains("Broken: the level template carries no LevelManager"));
    Release();
    RunSeconds(1);
    EXPECT_EQ(s.game->gameState, GameState::Playing);
}

TEST_F(SetupTest, ModeControlsFollowTheLevel) {
    struct Case {
        const char* mode;
        std::vector<const char*> shown;
    };
    // Xray shows the UISearch badge here because this scene has no UIXray panel; the badge test
    // below adds one.
    const Case cases[] = {{"Draw", {"ModeDraw", "UIDraw"}},
                          {"Delete", {"ModeDeleteInput", "ModeDeleteEraser", "UIDelete"}},
                          {"Search", {"SearchGlass", "UISearch"}},
                          {"Xray", {"XrayGlass", "UISearch"}},
                          {"Drag", {"UIDrag"}}};
    const char* all[] = {"ModeDraw",    "ModeDeleteInput", "ModeDeleteEraser",
                         "SearchGlass", "XrayGlass",       "UIDraw",
                         "UIDelete",    "UISearch",        "UIDrag"};
    for (const Case& c : cases) {
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt("CurrentLevel", 7);
        // Marked as done, so the drag case doesn't get the hint given on a first drag level.
        PlayerPrefs::SetInt("FIRSTTUT_Drag", 1);
        json level = DrawLevel("Level7", {{0, 0}});
        level["components"][0]["mode"] = c.mode;
        Write("Levels/Level7", level);
        // The same path has just been written with another mode, so a template kept from the
        // previous case must not be used again.
        engine::Resources::ClearCache();
        Scene s = MakeScene();
        // Moved away before the set-up, so that finding the glass at (3, -4) after the frame
        // proves the set-up puts it there.
        s.game->modeSearch_Glass->transform().SetPosition(Vector3(9, 9, 0));
        RunFrames(1);
        EXPECT_EQ(engine::EnumName(s.game->gameMode), c.mode);
        // Goes through all nine controls, not just the expected ones, so a control left on by
        // mistake fails too.
        for (const char* name : all) {
            bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* n) {
                                return std::string(n) == name;
                            }) != c.shown.end();
            EXPECT_EQ(
                engine::World::Get().FindByPath(std::string("GamePlay/") + name)->activeSelf(),
                expected)
                << c.mode << " " << name;
        }
        if (std::string(c.mode) == "Search") {
            EXPECT_EQ(s.game->modeSearch_Glass->transform().position(), Vector3(3, -4, 0));
        }
    }
}

/// A template of that mode; with `script`, it also carries that tutorial component.
json LevelPlayedBy(const char* mode, const char* script) {
    json level = DrawLevel("Level7", {{0, 0}});
    level["components"][0]["mode"] = mode;
    // An empty string stands for no tutorial; the pointer itself must not be null.
    if (*script)
        level["children"].push_back({{"name", "Tutorial"}, {"components", {{{"type", script}}}}});
    return level;
}

// The three tutorial rows have the mode Drag like the plain one, so it is the component in the
// template that turns the badge from UIDrag into UITap.
TEST_F(SetupTest, EachWayOfPlayingWearsItsOwnBadge) {
    struct Case {
        const char* mode;
        const char* script;
        const char* badge;
    };
    const Case cases[] = {{"Draw", "", "UIDraw"},
                          {"Delete", "", "UIDelete"},
                          {"Search", "", "UISearch"},
                          {"Xray", "", "UIXray"},
                          {"Drag", "", "UIDrag"},
                          {"Drag", "Level1_Tutorial", "UITap"},
                          {"Drag", "Level2_Tutorial", "UITap"},
                          {"Drag", "TutorialControl", "UITap"}};
    const char* badges[] = {"UIDraw", "UIDelete", "UISearch", "UIDrag", "UITap", "UIXray"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.script);
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt("CurrentLevel", 7);
        PlayerPrefs::SetInt("FIRSTTUT_Drag", 1);
        Write("Levels/Level7", LevelPlayedBy(c.mode, c.script));
        engine::Resources::ClearCache();
        Scene s = MakeScene();
        // The test scene lacks these two panels. They are added hidden under the game's object,
        // where the paths below find them, and put in its list before the first frame so that the
        // set-up can choose them.
        for (const char* extra : {"UITap", "UIXray"}) {
            GameObject* panel = engine::World::Get().CreateGameObject(extra, &s.game->gameObject());
            panel->SetActive(false);
            s.game->listUIMode.push_back(panel);
        }
        RunFrames(1);
        for (const char* badge : badges)
            EXPECT_EQ(
                engine::World::Get().FindByPath(std::string("GamePlay/") + badge)->activeSelf(),
                std::string(badge) == c.badge)
                << badge;
    }
}

// UITap is not added here, so the set-up has to fall back on the badge of the level's mode.
TEST_F(SetupTest, ATapLevelWithoutItsBadgeInTheSceneWearsTheDragOne) {
    PlayerPrefs::SetInt("CurrentLevel", 7);
    Write("Levels/Level7", LevelPlayedBy("Drag", "Level2_Tutorial"));
    MakeScene();
    RunFrames(1);
    EXPECT_TRUE(engine::World::Get().FindByPath("GamePlay/UIDrag")->activeSelf());
}

// A tap level has the mode Drag too, but it must not use up the hint kept for the first drag
// level: the key stays absent and nothing is counted.
TEST_F(SetupTest, ATapLevelLeavesTheFirstDragHintToTheFirstRealDragLevel) {
    PlayerPrefs::SetInt("CurrentLevel", 7);
    Write("Levels/Level7", LevelPlayedBy("Drag", "Level1_Tutorial"));
    Scene s = MakeScene();
    RunFrames(1);
    EXPECT_FALSE(PlayerPrefs::HasKey("FIRSTTUT_Drag"));
    EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), 0);
    EXPECT_TRUE(s.game->btnHint->activeSelf()) << "the hint is still to be had";
}

TEST_F(SetupTest, FirstDragLevelOfALifeGetsItsHintAtOnce) {
    json level = DrawLevel("Level7", {});
    level["components"][0]["mode"] = "Drag";
    Write("Levels/Level7", level);
    PlayerPrefs::SetInt("CurrentLevel", 7);
    Scene s = MakeScene();
    RunFrames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("FIRSTTUT_Drag", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), 1);
    // The first set-up stored the key, so this second one finds it and the count stays at 1.
    s.game->SetupLevel();
    EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), 1) << "later drag levels get none";
}

}  // namespace
}  // namespace leveltest
